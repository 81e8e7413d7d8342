// The graphics root's window cameras.
#include "GraphicsRoot.h"

#include "ViewCamera.h"
#include "FiniteValues.h"
#include "RenderWindow.h"
#include "RenderWindowSet.h"

namespace ns_zarn {

// The no-window id means the main window; any other id must name an existing window, otherwise
// null is returned.
RenderWindow* GraphicsRoot::WindowOrMain(uint32_t renderWindow) const
{
    return IsNoWindow(renderWindow) ? m_Windows->GetMain() : m_Windows->Find(renderWindow);
}

// Non-finite values are refused before the camera changes. Move, zoom and shift take only a named
// window, unlike placing or reading the camera, where the no-window id means the main window.
bool GraphicsRoot::MoveCamera(float dx, float dy, uint32_t renderWindow, bool)
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    if (window == nullptr || !AcceptFinite("Moving the camera of window", renderWindow, dx, dy))
        return false;
    window->GetCamera().Move(dx, dy);
    return true;
}

bool GraphicsRoot::ZoomCamera(float amount, uint32_t renderWindow, bool)
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    if (window == nullptr || !AcceptFinite("Zooming the camera of window", renderWindow, amount))
        return false;
    window->GetCamera().Zoom(amount);
    return true;
}

bool GraphicsRoot::RotateCamera(float dx, float dy, uint32_t renderWindow, bool)
{
    // Values are checked before any window is looked up, so non-finite turns are refused for the
    // game camera as well.
    if (!AcceptFinite("Turning the camera of window", renderWindow, dx, dy))
        return false;
#ifdef VELTANE_RUNTIME_BUILD
    // No window: the view the main window shows.
    if (IsNoWindow(renderWindow) && TurnGameCamera(dx, dy))
        return true;
    // When the game camera does not take the turn, the no-window id turns the main window's
    // camera.
    RenderWindow* window = WindowOrMain(renderWindow);
#else
    // Outside the runtime build, only a named window can be turned.
    RenderWindow* window = m_Windows->Find(renderWindow);
#endif
    if (window == nullptr)
        return false;
    window->GetCamera().Rotate(dx, dy);
    return true;
}

bool GraphicsRoot::ShiftCamera(float amount, uint32_t renderWindow)
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    if (window == nullptr || !AcceptFinite("Shifting the camera of window", renderWindow, amount))
        return false;
    window->GetCamera().Shift(amount);
    return true;
}

bool GraphicsRoot::ResetCamera(uint32_t renderWindow)
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    if (window != nullptr)
        window->GetCamera().Reset();
    // True exactly when the window exists, whether or not the reset changed anything.
    return window != nullptr;
}

bool GraphicsRoot::SetCameraTranform(uint32_t renderWindow, const Vector3& position, const Vector3& direction)
{
    // The no-window id places the main window's camera; non-finite position or direction values
    // are refused.
    RenderWindow* window = WindowOrMain(renderWindow);
    if (window == nullptr || !AcceptFinite("Placing the camera of window", renderWindow, position, direction))
        return false;
    window->GetCamera().SetTransform(position, direction);
    return true;
}

Vector3 GraphicsRoot::GetCameraPosition(uint32_t renderWindow) const
{
    RenderWindow* window = WindowOrMain(renderWindow);
    // An unknown window, or no main window, reads as the zero vector, the same as a camera
    // standing at the origin.
    return window != nullptr ? window->GetCamera().GetPosition() : Vector3(0.0f, 0.0f, 0.0f);
}

Vector3 GraphicsRoot::GetCameraDirection(uint32_t renderWindow) const
{
    RenderWindow* window = WindowOrMain(renderWindow);
    return window != nullptr ? window->GetCamera().GetDirection() : Vector3(0.0f, 0.0f, 0.0f);
}

} // namespace ns_zarn
