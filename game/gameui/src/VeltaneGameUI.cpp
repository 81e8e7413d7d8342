// The game user interface facade: forwards to the controller and the view.
#include "VeltaneGameUI.h"

#include "GameUILog.h"

namespace ns_zarn {

// Starts unstarted: no controller and no view.
VeltaneGameUI::VeltaneGameUI() = default;

VeltaneGameUI::~VeltaneGameUI() = default;

void VeltaneGameUI::Startup(IGameUIView* view)
{
    // The factory may return null, as the build without a browser controller does; the facade then
    // holds no controller. m_View is still set, so the size getters answer from the view.
    Startup(view, CreateGameUIViewController(view));
}

void VeltaneGameUI::Startup(IGameUIView* view, std::unique_ptr<IGameUIViewController> controller)
{
    // Only a held controller marks the started state, so a Startup that got a null controller can
    // be repeated and replaces m_View.
    if (m_Controller) {
        VELTANE_LOG_ERROR(GAME_UI_LOGGER, "Startup: the user interface is started already");
        return;
    }
    m_View = view;
    m_Controller = std::move(controller);
    if (m_Controller)
        m_Controller->Startup();
}

void VeltaneGameUI::Shutdown()
{
    if (!m_Controller)
        return;
    // Shutdown runs before the reset. The WebKit controller's destructor calls Shutdown again,
    // which returns at once once the page is gone.
    m_Controller->Shutdown();
    m_Controller.reset();
}

void VeltaneGameUI::LoadUI(const std::string& url)
{
    if (m_Controller)
        m_Controller->LoadUI(url);
}

void VeltaneGameUI::RunScript(const std::string& code)
{
    if (m_Controller)
        m_Controller->RunScript(code);
}

void VeltaneGameUI::RunScript(const std::string& typeText, unsigned int id, const std::string& info, signed char flag)
{
    if (m_Controller)
        m_Controller->RunScript(typeText, id, info, flag);
}

void VeltaneGameUI::Resize(const VeltaneRect& rect)
{
    if (m_Controller)
        m_Controller->Resize(rect);
}

void VeltaneGameUI::Refresh()
{
    if (m_Controller)
        m_Controller->Refresh();
}

bool VeltaneGameUI::SendDeviceEvent(IVeltaneDeviceEvent* event)
{
    // False whenever no controller is held.
    return m_Controller && m_Controller->SendDeviceEvent(event);
}

void VeltaneGameUI::GetViewRect(VeltaneRect& rect)
{
    if (m_View)
        m_View->GetViewRect(rect);
}

unsigned int VeltaneGameUI::GetWidth() const
{
    // Read from the view whether or not a controller was started, and 0 only when no view was ever
    // given.
    return m_View ? m_View->GetWidth() : 0;
}

unsigned int VeltaneGameUI::GetHeight() const
{
    return m_View ? m_View->GetHeight() : 0;
}

} // namespace ns_zarn
