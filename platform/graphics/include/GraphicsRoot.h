// GraphicsRoot: the one entry point of the graphics library.
#pragma once

#include "Color.h"
#include "GraphicsTypes.h"
#include "LookSettings.h"
#include "PictureWaiter.h"
#include "TerrainBrushTypes.h"
#include "Quaternion.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#ifdef VELTANE_RUNTIME_BUILD
#include <atomic>
#endif
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace Ogre {
class ManualObject;
class Ray;
} // namespace Ogre

namespace ns_zarn {

class CompositorManager;
class FrameListenerAdapter;
class GraphicsObject;
class GraphicsScene;
class IFrameListener;
class LightMapBakeJob;
class LightMapGenerator;
class MaterialManager;
class ObjectRegistry;
class OgreResourceLoader;
class OgreSystem;
class PictureStudio;
class RenderWindow;
class RenderWindowSet;
class SceneLook;
class SkySystem;
class LensFlareSet;
class TerrainManager;
class TerrainSystem;
class SelectionBand;
class SelectionSet;
class AxisGizmo;
class ShaderManager;
#ifdef VELTANE_RUNTIME_BUILD
class BaseGamingCamera;
class DynamicsWorld;
class GameCamera;
class GameCanvas;
class GamingCamera;
class Material;
class PhysicsDebugDrawing;
class ThdGamingCamera;
#endif

// The one entry point of the graphics library: it starts OGRE, keeps the render
// windows and renders their frames.
//
// Render windows: each window renders its scene into a render target of its own
// (OGRE needs an X display: a hidden 1x1 window owns the GL context). The native
// handle text names the Qt view the frame is for; RenderOneFrame called from that
// view's paint event paints the frame onto it with QPainter, and GetFrameImage gives
// the last frame to anyone. Windows made with the preview flag are previews.
//
// Visibility: a window shows an object when the object's mask and the window's mask
// share a bit and no other window owns the object (objects added for a window are
// owned by it). A preview window shows an unowned object only when no ordinary
// window could show it, so scene objects stay out of previews.
//
// Ids: the editor build answers "none" with all bits set, the runtime build with 0;
// both hand out ids from 1 upward.
class GraphicsRoot {
public:
    GraphicsRoot();
    // Shuts down when ShutDown was not called.
    ~GraphicsRoot();
    GraphicsRoot(const GraphicsRoot&) = delete;
    GraphicsRoot& operator=(const GraphicsRoot&) = delete;

    // Start-up: OGRE with the OpenGL render system (every render-system type maps to
    // it), ParticleFX and the image codec, the hidden window and the scene; the
    // shader manager with the shader generator plug-in when it is found. Width and
    // height are the size of windows until they are resized; the two flags are
    // accepted and have no effect. False (logged) when OGRE cannot start, for
    // example without an X display; a second Init while started is refused.
    bool Init(const std::string& name = "test", int renderSystemType = 1, int width = 800, int height = 450,
              bool fullScreen = false, bool verticalSync = false);
    // Tears everything down in order; no OGRE object outlives the OGRE root. The
    // root may be started again afterwards.
    void ShutDown();
    bool IsInitialised() const;

    // A folder whose files OGRE may load by name (textures, scripts), in the default
    // resource group or in the one named. Its files are read as the game's file gate
    // allows.
    bool AddResourcePath(const std::string& path, const std::string& group = std::string());
    // Indexes the folders added so far; called after each window creation.
    void InitialiseResource();

    // Render windows. The handle text is the view's native window id in decimal.
    // None (logged) before Init.
    uint32_t CreateRenderWindow(const std::string& handleText, uint32_t mask, bool preview = false,
                                bool keepAspect = false);
    // Renders one frame of the window and hands it to its view; false for an
    // unknown window, and while the host waits for a large picture (SetPictureWaiter).
    bool RenderOneFrame(uint32_t renderWindow);
    // Renders one frame of every window (the runtime's loop); false while the host
    // waits for a large picture.
    bool RenderOneFrame();
    // Renders one frame of every window and returns; the flag is accepted.
    bool StartRendering(bool loop);
    // The last frame of a window (null image for an unknown window or before its
    // first frame).
    QImage GetFrameImage(uint32_t renderWindow) const;
    // Gives the window a size; without a window id the main window (the first
    // ordinary window, else the first window) is meant. Sizes below 1 become 1.
    bool Resize(int x, int y, int width, int height, uint32_t renderWindow = GRAPHICS_NONE_ID);
    bool SetWindowBackground(const Color& colour, uint32_t renderWindow);
    Color GetWindowBackground(uint32_t renderWindow) const;
    bool SetOverlayEnable(bool enable, uint32_t renderWindow);
    bool GetOverlayEnable(uint32_t renderWindow) const;
    // The handle text of the index-th window made (0 is the first), empty when none.
    std::string GetWindowHandle(uint32_t index) const;

    // Frame listeners are told about each frame the root renders; the root does not
    // own them. A listener added twice is told once.
    void AddFrameListener(IFrameListener* listener);
    void RemoveFrameListener(IFrameListener* listener);

    // Scene objects. Adders answer the new object's id, none on failure (logged).
    // Given a window, an adder makes the object that window's own; 0 or none means
    // no window (the object belongs to the scene).
    //
    // A mesh by name (a mesh resource of that name, else a mesh file in the resource
    // folders), at the origin.
    uint32_t AddObject(const std::string& name, int x, int y, uint32_t renderWindow, uint32_t mask,
                       const std::string& group);
    // The same, put on the ground under the pixel (x, y) of the window.
    uint32_t AddObject(const std::string& name, int x, int y, uint32_t renderWindow, bool notCollision = false,
                       uint32_t mask = VISIABLE_MASK_WORLD_EDITOR, const std::string& group = std::string());
    // The mesh of a model group (its mesh, skeleton and material resources), at the
    // origin, or on the ground under the pixel.
    uint32_t AddEntityByGroup(uint32_t modelGroup, uint32_t mask, uint32_t renderWindow = 0);
    uint32_t AddEntityByGroup(uint32_t modelGroup, int x, int y, uint32_t renderWindow, bool notCollision,
                              uint32_t mask);
    // The mesh of a mesh resource; the two unnamed flags are accepted.
    uint32_t AddEntity(uint32_t meshResource, bool castShadow, bool, uint32_t mask, bool, uint32_t renderWindow = 0);
    // Light types: 0 point, 1 directional, 2 spot; other values make a point light.
    // Directional and spot lights shine straight down at first.
    uint32_t AddLight(float x, float y, float z, uint32_t mask, int type, const Color& diffuse, const Color& specular);
    uint32_t AddCamera(uint32_t mask = VISIABLE_MASK_SCENE_MARKER);
    uint32_t AddTrigger(uint32_t shape, uint32_t mask = VISIABLE_MASK_SCENE_ENTITY);
    uint32_t AddStartPoint();
    uint32_t AddWayPoint(uint32_t mask = VISIABLE_MASK_SCENE_MARKER, uint32_t renderWindow = 0);
    // A battle position marker.
    uint32_t AddPositionCircle(uint32_t mask = VISIABLE_MASK_SCENE_ENTITY);

    // Air walls: a finished wall from its corners (none for no corners), or one built
    // corner by corner. AddAirWall answers the new corner (on the ground under the
    // pixel) and changes nothing for a wall not under construction (the answer is
    // then the origin); RemoveAirWall takes back the last corner.
    uint32_t CreateAirWall(const std::vector<Vector3>& points);
    uint32_t StartAirWallBuild();
    Vector3 AddAirWall(uint32_t wall, int x, int y, uint32_t renderWindow);
    bool RemoveAirWall(uint32_t wall);
    bool CompleteAirWallBuild(uint32_t wall);
    std::vector<Vector3> GetAirWallPoints(uint32_t wall) const;

    // Rooms: a floor and the walls standing on its edge, answered as [floor, wall,
    // wall, ...], mesh objects that all stand at the middle of the outline's bounds
    // on the ground. The outline's corner (x, y) stands at (x, 0, y); the corners may
    // run either way round and the outline need not be convex. The circle form
    // builds on a ring of 32 corners round the origin. The pieces' texture
    // coordinates span one texture per wall height on the walls and one per
    // outline width (along x) on the floor; the repeat that tiles them comes from
    // the material bound to them, so tile sizes change without a rebuild. The name
    // is the scene's (the pieces' info text); the tile sizes are checked like the
    // height. out receives the mesh resources a game loads the room from: the floor,
    // then all walls in one (both placed at the floor's position); it stays empty
    // without a resource manager that serves meshes. Fewer than three distinct
    // corners, corners on one line, crossing or touching edges, and a radius,
    // height or tile size that is no positive number build nothing: the answer and
    // out are empty (logged).
    std::vector<uint32_t> CreateWall(const std::string& sceneName, float radius, float wallHeight, float wallTile,
                                     float floorTile, std::vector<uint32_t>& out);
    std::vector<uint32_t> CreateWall(const std::string& sceneName, const std::vector<Vector2>& outline,
                                     float wallHeight, float wallTile, float floorTile, std::vector<uint32_t>& out);

    // Copies of the objects, moved by pasteCount units along x and z; unknown ids are
    // skipped.
    std::vector<uint32_t> CopyObjects(const std::vector<uint32_t>& ids, int pasteCount);
    // False for an unknown id and for the gizmo's handles.
    bool RemoveObject(uint32_t id);
    // Removes every object except those of preview windows and the gizmo, the
    // terrain, the sky boxes and the lens flares (the look stays).
    void CleanScene();
    // Null for an unknown id.
    GraphicsObject* GetGraphicsObject(uint32_t id) const;
    // The ENUM_OBJECT_TYPE of an object, -1 for an unknown id. Cheaper than asking the
    // object when many are asked in turn: the object itself is not read.
    int GetObjectType(uint32_t id) const;

    // Transforms. Setters answer false for an unknown id; getters answer zero values
    // (the identity orientation, scale 0).
    bool SetObjectPosition(uint32_t id, float x, float y, float z);
    bool SetObjectPosition(uint32_t id, const Vector3& position);
    Vector3 GetObjectPosition(uint32_t id) const;
    // A quaternion as (x, y, z, w).
    bool SetObjectOritention(uint32_t id, const Vector4& orientation);
    bool SetObjectOritention(uint32_t id, const Quaternion& orientation);
    Vector4 GetObjectOritention(uint32_t id) const;
    // Euler angles in degrees about x, y and z.
    bool SetObjectRotation(uint32_t id, const Vector3& degrees);
    Vector3 GetObjectRotation(uint32_t id) const;
    bool SetObjectScale(uint32_t id, float scale);
    float GetObjectScale(uint32_t id) const;
    // Multiplies the scale by the ratio.
    bool ScaleObject(uint32_t id, float ratio);
    // Puts the object on the ground under the pixel of the window (lights and
    // cameras keep their height). The collision flag is accepted.
    bool MoveObject(uint32_t id, int x, int y, uint32_t renderWindow, bool notCollision);
    // Raises (positive) or lowers the object.
    bool MoveObject(uint32_t id, float amount);
    // Turns the object about the world's up axis by the angle in radians.
    bool RotateObject(uint32_t id, float angle);

    // Switches kept per object.
    bool SetCastShadow(bool cast, uint32_t id);
    bool GetCastShadow(uint32_t id) const;
    bool SetBakeLightMap(bool bake, uint32_t id);
    bool GetBakeLightMap(uint32_t id) const;
    bool SetRuntimePhysics(bool on, uint32_t id);
    bool GetRuntimePhysics(uint32_t id) const;
    bool DisableObjectPhysics(uint32_t id);
    // The object's info text: its mesh or resource name, "AXIS_X", "AXIS_Y" or
    // "AXIS_Z" for the gizmo's handles, empty for an unknown id.
    std::string GetObjectInfo(uint32_t id) const;
    bool GetObjectTextureSize(uint32_t id, uint32_t& width, uint32_t& height) const;
    bool GetObjectFaceNumber(uint32_t id, uint32_t& faces) const;

    // Selection and the axis gizmo. The selection is ordered; its host is the
    // object that joined last and is still selected. A move, turn or resize given
    // for the host applies to the whole selection (moves by the same distance, turns
    // about each object's own place, resizes by the same factor).
    //
    // The object under the pixel: a gizmo handle first, else the nearest object the
    // window shows; GRAPHICS_PICK_NOTHING when there is none.
    uint32_t PickObject(int x, int y, uint32_t renderWindow);
    // An unselected object joins the selection, a selected one leaves it; answers
    // the host (none when the selection is empty). Unknown ids change nothing.
    uint32_t ToggleObjectFromSelection(uint32_t id);
    std::vector<uint32_t> GetSelection() const;
    // Shows the gizmo on the host (handles in move, rotate and scale mode).
    void ShowObjectAxis(uint32_t host);
    // Hides the gizmo and empties the selection.
    void HideObjectAxis();
    bool IsObjectAxisShown() const;
    // ENUM_AXIS_ACTION: 0 move, 1 rotate, 2 scale, 3 select.
    void SwitchAxisActionMode(int mode);
    int GetAxisActionMode() const;
    // The rubber band: started at a pixel, then the ids whose bounds' centre shows
    // inside it, in id order; the end hides it.
    void MultiSelectionStart(int x, int y, uint32_t renderWindow);
    std::vector<uint32_t> MultiSelectionMoving(int x, int y, uint32_t renderWindow);
    std::vector<uint32_t> MultiSelectionEnd(int x, int y, uint32_t renderWindow);
    // Turns the window's camera to the object so that it fills the view.
    bool FocusObject(uint32_t id, uint32_t renderWindow);
    bool FitToWindow(uint32_t id, uint32_t renderWindow);
    // Gizmo drags: along a world axis following the cursor (anchored where the drag
    // started), turning about the axis by the pixel step, resizing by it.
    bool MoveObject(const Vector3& axis, uint32_t host, int x, int y, uint32_t renderWindow);
    bool RotateObject(uint32_t host, float dx, float dy, const Vector3& axis, uint32_t renderWindow);
    bool ScaleObject(uint32_t host, float dx, float dy, const Vector3& axis, uint32_t renderWindow);

    // The camera of a window: it circles a target point in front of it. Moves pan in
    // the view plane (dx to the right, dy up, in pixels), zooms go towards the target
    // (positive) or away, turns circle the target (dx about the up axis, dy tilting),
    // shifts raise (positive) or lower it. The flags are accepted. False for an
    // unknown window.
    bool MoveCamera(float dx, float dy, uint32_t renderWindow, bool smooth = true);
    bool ZoomCamera(float amount, uint32_t renderWindow, bool smooth = true);
    bool RotateCamera(float dx, float dy, uint32_t renderWindow, bool smooth = true);
    bool ShiftCamera(float amount, uint32_t renderWindow);
    // Back to the starting pose, above and in front of the origin looking at it.
    bool ResetCamera(uint32_t renderWindow);
    bool SetCameraTranform(uint32_t renderWindow, const Vector3& position, const Vector3& direction);
    // The camera of the window, or of the main window when none is given; zero
    // vectors when there is no such window.
    Vector3 GetCameraPosition(uint32_t renderWindow = GRAPHICS_NONE_ID) const;
    Vector3 GetCameraDirection(uint32_t renderWindow = GRAPHICS_NONE_ID) const;

    // Resources and materials.
    //
    // Loads a resource through the resource manager and readies it for the scene
    // (materials, meshes, skeletons); false (logged) when it does not load.
    bool LoadResource(uint32_t resourceId);
    // Destroys a resource and its file; false for an unknown one.
    bool DeleteResource(uint32_t resourceId);
    // Writes a material into its resource; false for a material without one.
    bool SaveResource(uint32_t materialIndex);
    // Loads the texture of that name again, or shows the material of that name
    // again; the outer sky box's name, or its pictures joined by ";", loads the sky
    // box's pictures again (from its material when it has one).
    bool RefreshRuntimeTexture(const std::string& name);
    // Whether the file is a picture the renderer's image codec decodes, as it will
    // decode the texture made of it (the codec is chosen by the file's suffix);
    // false with the reason, as a phrase, when it is not or the root is not started.
    // It only reads and decodes the file: it may run on a thread of its own while the
    // root lives, as a large picture takes seconds.
    bool CheckTextureFile(const std::string& path, std::string& why) const;
    // Shows the material (by index) on the whole object.
    bool BindMaterial(uint32_t objectId, uint32_t materialId);
    // Shows the material's settings again, on every object that shows it.
    bool RebindMaterial(uint32_t materialId);
    // Thumbnails (PNG) written as "photo" resources: of a mesh with a material (into
    // the photo of the mesh's photo group when it has one, else a new photo) and of
    // a mesh or character resource (a new photo). Answer the photo, none on failure,
    // also for a material that is neither none nor a material that shows.
    uint32_t TakePicture(uint32_t meshResource, uint32_t materialResource);
    uint32_t TakePicture(uint32_t resourceId);
    // How the host waits while a texture resource's picture of more than 4096 x 4096
    // pixels is decoded, which takes seconds: the waiter gets the picture's file and
    // the decode, runs the decode (on a thread of its own, or in place) and returns
    // once it has ended, and may handle the host's events meanwhile: no frame is
    // rendered then, and a picture asked for meanwhile is decoded in place. Without a
    // waiter (the default) every picture is decoded in place.
    void SetPictureWaiter(PictureWaiter waiter);
    // False pauses the rendering of every window (RenderOneFrame then draws
    // nothing and answers false); true resumes it.
    void SetRenderingFlag(bool on) { m_Rendering = on; }
    bool GetRenderingFlag() const { return m_Rendering; }

    // Characters: a new character resource of that name (none on failure), and a
    // character object made from one (none, logged, when its file does not read).
    uint32_t CreateCharacterResource(const std::string& name);
    uint32_t AddCharacter(uint32_t resourceId, uint32_t mask, uint32_t renderWindow = 0);

    // Particle systems. A particle system made from a template resource (loaded
    // first when it is not); a new template resource of that name (a copy of the
    // given template, else a small default one), none when a particle template of
    // that name exists; deleting a template resource.
    uint32_t AddParticleSystem(uint32_t templateId, uint32_t mask, uint32_t renderWindow = 0);
    uint32_t CreateParticleSystemTemplateResource(const std::string& name, uint32_t templateId = GRAPHICS_NONE_ID);
    bool DeleteParticleSystemTemplateResource(uint32_t templateId);
    // Makes every particle system of the template but one take up the template as
    // it is saved now (after ParticleSystem::SaveResource of that one).
    void RefreshParticleSystems(uint32_t templateId, uint32_t exceptObject);

    // 2D effects. A new effect resource of that name (none when an effect of that
    // name exists); effect objects made from one: the six numbers are the shape's
    // two sizes (cylinder: radius and height; board and billboard: width and
    // height), then the texture offset (u, v) and extent (u, v). A size of 0 or
    // below takes the kind's own; a larger size past the bound of a shape's size (a
    // billion units), or an offset or extent past the bound of a place on a texture (a
    // million), is refused with none (logged with the effect resource). The
    // billboard's flag is accepted.
    uint32_t Create2DEffect(const std::string& name);
    uint32_t AddCylinderShapeEffect(uint32_t resourceId, float radius, float height, float offsetU, float offsetV,
                                    float extentU, float extentV, uint32_t mask, uint32_t renderWindow = 0);
    uint32_t AddBoardShapeEffect(uint32_t resourceId, float width, float height, float offsetU, float offsetV,
                                 float extentU, float extentV, uint32_t mask, uint32_t renderWindow = 0);
    uint32_t AddBillboardEffect(uint32_t resourceId, bool, float width, float height, float offsetU, float offsetV,
                                float extentU, float extentV, uint32_t mask, uint32_t renderWindow = 0);

    // Bakes light maps for the objects whose light-map switch is on, lit by the
    // scene's lights, with the light-map generator's best method (its GPU plug-in
    // must be loaded). Each object gets one map, a "texture/png" resource. The
    // callback gets the maps' resource ids; it runs exactly once, through the
    // generator's work queue (on the thread that processes its responses), also
    // when nothing is baked; with no queue it runs before BakeLightMap returns. An
    // empty callback (null) is allowed: the maps are made and nobody is told.
    void BakeLightMap(const std::function<void(std::vector<unsigned>)>& callback);

    // The scene's look, kept from construction on and shown from Init on in the
    // ordinary windows (previews show no fog and no screen effect).
    //
    // Numbers that are not finite are refused (logged, false) and the look stays.
    //
    // Linear fog from the start distance to start + range, in the colour; none when
    // off. The Vector4 form takes the colour as (r, g, b, a).
    bool SetSceneFog(bool on, float start, float range, const Color& colour);
    bool SetSceneFog(bool on, float start, float range, const Vector4& colour);
    FogSettings GetSceneFog() const;
    // Depth of field: the distances are kept whether on or off. A blur that cannot
    // be drawn (no GLSL) is logged.
    bool ToggleSceneDOF(bool on, float nearDepth, float nearRange, float farDepth, float farRange);
    DepthOfFieldSettings GetSceneDOF() const;
    // Post-rendering effects by number: POST_EFFECT_HDR (5) is the HDR tone mapping;
    // false (logged) for other numbers.
    bool EnablePostRenderingEffect(int effect, bool on);
    bool GetPostRenderingEffect(int effect) const;
    // Shows the ordinary windows in black and white.
    void ToggleSceneBlackWhite(bool on);
    bool GetSceneBlackWhite() const;
    // The light every lit object gets besides the scene's lights (from Init on).
    void SetAmbientColor(const Color& colour);
    Color GetAmbientColor() const;

    // The terrain: one, at (0, 0), on OGRE's terrain component (from Init on).
    //
    // Defines the terrain CreateTerrain makes: its name, precision (points along a
    // side: 2^n + 1 from 17 to 2049), side in world units, placement (x the starting
    // height, y and z its near corner in shares of its side: -0.5 centres it) and
    // blend map size (a power of two from 16 to 2048); false (logged) for sizes the
    // terrain cannot take. Then its texture layers in order (layer 0 lies under the
    // others) and the tunnel layer over them, each with the world size one repeat of
    // its texture covers. A texture that cannot be found draws plain (logged).
    bool InitTerrain(const std::string& name, unsigned short precision, float size, const Vector4& placement,
                     uint32_t blendMapSize);
    bool AddTerrainLayer(float worldSize, const std::string& texture);
    bool SetTunnelLayer(float worldSize, const std::string& texture);
    // Makes the defined terrain, flat, replacing the one there was; only (0, 0).
    bool CreateTerrain(long x, long y);
    // The index of the terrain's material in the material manager; all bits set (in
    // both builds) while there is no terrain.
    uint32_t GetTerrainMaterialIndex() const;
    // Stores the terrain (heights, layers, blend maps, tunnel layer, waters) in a
    // "terrain" resource: a new one the first time, the same one (the one it was
    // loaded from) afterwards. Answers the resource, none on failure (logged).
    uint32_t SaveTerrain();
    // Replaces the terrain by a stored one; false (logged, no terrain left) when the
    // resource does not load or is not a whole terrain.
    bool LoadTerrain(uint32_t resourceId);
    // Removes the terrain; its snapshots go with it.
    void CleanTerrain();
    // Makes the terrain again with another precision and side (heights resampled,
    // blend weights and waters kept); false (logged) without a terrain or for sizes
    // it cannot take.
    bool ResizeTerrain(unsigned short precision, float width);
    // Texture layers (the tunnel's not counted); EditTerrainLayer refuses (false,
    // logged) a texture that cannot be found and keeps the layer as it was.
    uint32_t GetTerrainLayerNumber() const;
    bool GetTerrainLayer(uint32_t index, float& worldSize, std::string& texture) const;
    bool EditTerrainLayer(uint32_t index, float worldSize, const std::string& texture);
    bool GetTunnelLayer(float& worldSize, std::string& texture) const;
    TerrainManager* GetTerrainManager() const { return m_TerrainManager.get(); }

    // The terrain brush (TerrainBrushTypes.h): operation (ENUM_BUSH_OPERATION), size
    // (across, in world units), speed, shape (ENUM_BUSH_TYPE) and style
    // (ENUM_BUSH_STYLE). Each setter answers false for a value it does not know. Kept
    // without a terrain; previews never show the brush.
    bool SetTerrainBushOperation(int operation);
    bool SetTerrainBushSize(unsigned size);
    bool SetTerrainBushSpeed(float speed);
    bool SetTerrainBushType(int shape);
    bool SetTerrainBushStyle(int style);
    int GetTerrainBushOperation() const;
    unsigned GetTerrainBushSize() const;
    float GetTerrainBushSpeed() const;
    int GetTerrainBushType() const;
    int GetTerrainBushStyle() const;
    void ShowTerrainBush();
    void HideTerrainBush();
    bool IsTerrainBushShown() const;
    // Puts the brush on the terrain under the pixel of the window (0 or none: the
    // main window); false when the pixel shows no terrain.
    bool SetTerrainBushPosition(int x, int y, uint32_t renderWindow = 0);
    Vector3 GetTerrainBushPosition() const;
    // Brush strokes under the pixel; true when the terrain changed. Painting adds
    // speed / 100 to the layer's weight (layer 0 takes it from every layer over it);
    // raising adds speed x size to the heights, waving as much in rings, smoothing
    // and aligning move speed x 10 of the way (at most all of it), the tunnel
    // operation paints the tunnel layer by speed x 10. Weaker towards the rim in
    // the soft style.
    bool UpdateTerrainMap(uint32_t layer, int x, int y, uint32_t renderWindow = 0);
    bool UpdateTerrainHeight(int operation, int x, int y, uint32_t renderWindow = 0);
    // The align tool: a start and a reference point on the terrain (false when the
    // pixel shows none); aligning moves the ground under the brush to the height,
    // or, aligned with both points set, to the ramp from the start point's height to
    // the reference point's.
    bool SetTerrainAxisAlignStartPoint(int x, int y, uint32_t renderWindow);
    bool SetTerrainAxisAlignRefPoint(int x, int y, uint32_t renderWindow);
    bool AlignTerrainHeight(float height, int x, int y, uint32_t renderWindow, bool aligned);

    // Snapshots of the terrain's blend weights, heights or tunnel weights (none
    // without a terrain); restoring puts them back bit-exactly and refuses (false,
    // logged) a snapshot of another terrain (one cleaned, loaded or resized since)
    // or of another kind. Taking a snapshot equal to the last of its kind answers
    // the same id once more; each id taken is released once, and the snapshot goes
    // with its last release.
    uint32_t SnapShotTerrainBlend();
    uint32_t SnapShotTerrainHeight();
    uint32_t SnapShotTerrainTunnel();
    bool RestoreTerrainBlend(uint32_t snapshot);
    bool RestoreTerrainHeight(uint32_t snapshot);
    bool RestoreTerrainTunnel(uint32_t snapshot);
    bool ReleaseTerrainSnapshot(uint32_t snapshot);
    // Snapshots kept, and the bytes they hold together.
    size_t GetTerrainSnapshotCount() const;
    size_t GetTerrainSnapshotBytes() const;

    // Sky boxes, drawn around the camera behind everything (previews show none): an
    // outer box and an inner one inside it, see-through where its pictures are.
    // Pictures come as six faces in the order right, left, top, bottom, front,
    // back, or as one picture wrapped around the four sides; each is a texture OGRE
    // finds or a texture resource of that name. The distance is the box's half
    // side (it is drawn inside the camera's far clip distance).
    //
    // The outer box from a resource: a material (its six textures, or its first
    // wrapped) or a texture resource (wrapped); false (logged) when it has none.
    bool SetSkyBox(uint32_t resourceId, float distance);
    // By name: the first resource of that name, else a picture of that name.
    bool SetSkyBox(const std::string& name, float distance);
    // A custom sky box from six faces (or the first alone, the others empty): also
    // kept in the material of that name (a material resource, made when missing)
    // so that it can be shown again from there. False (logged) when a picture is
    // not found.
    bool SetSkyBox(const std::string& name, const std::string* faces, float distance);
    // The inner box from six faces (as above), or none for false.
    bool SetSecondSkyBox(bool create, const std::string* faces);
    // Turns the boxes about the up axis, in radians per second, while on; false
    // before Init.
    bool SetSkyBoxRotate(bool on, float outerSpeed, float innerSpeed = 0.0f);
    // New faces for the custom sky box of that name: its material, and the outer
    // box when it shows it; false when neither exists or a picture is not found.
    bool EditSkybox(const std::string& name, const std::string* faces);
    // Removes both boxes (the rotation settings stay).
    void DisableSkyBox();
    bool IsSkyBoxShown() const;
    std::string GetSkyBoxName() const;
    std::vector<std::string> GetSkyBoxFaces() const;
    float GetSkyBoxDistance() const;
    bool IsSecondSkyBoxShown() const;
    std::vector<std::string> GetSecondSkyBoxFaces() const;
    bool GetSkyBoxRotate() const;
    float GetSkyBoxOuterSpeed() const;
    float GetSkyBoxInnerSpeed() const;
    // How far the outer box has turned, in radians.
    float GetSkyBoxAngle() const;

    // Lens flares: pictures along the line from the sun (where the scene's first
    // directional light comes from) to the middle of each ordinary window's view,
    // drawn over the scene while the sun shows. A part's position is 0 at the sun
    // and 1 in the middle; its width and height are shares of the view's height.
    // The adders and editors answer false for an unknown flare or part.
    uint32_t CreateLensFlare();
    bool AddLensFlare(uint32_t flare, const std::string& picture, float position, float width, float height);
    bool EditLensFlare(uint32_t flare, uint32_t index, const std::string& picture, float position, float width,
                       float height);
    bool RemoveLensFlare(uint32_t flare, uint32_t index);
    bool DestroyLensFlare(uint32_t flare);
    // The parts' pictures in order (empty for an unknown flare), and whether the
    // flare showed in the last frame drawn.
    std::vector<std::string> GetLensFlarePictures(uint32_t flare) const;
    bool IsLensFlareShown(uint32_t flare) const;

    // Lines through way points: a strip from point to point in the order given,
    // drawn in the ordinary windows only. It draws nothing until it is handed
    // points; ids that name no object are skipped, and the lines follow the points'
    // positions at the time of the call. The drawer belongs to whoever made it;
    // destroying it removes its lines. CleanScene and ShutDown remove the lines
    // too (the drawer stays usable), and a drawer that outlives its root does
    // nothing.
    class WaypointLinesDrawer {
    public:
        explicit WaypointLinesDrawer(GraphicsRoot* root);
        ~WaypointLinesDrawer();
        WaypointLinesDrawer(const WaypointLinesDrawer&) = delete;
        WaypointLinesDrawer& operator=(const WaypointLinesDrawer&) = delete;

        void UpdateWaypointLines(const std::vector<unsigned>& entityIds);
        void ShowWaypointLines();
        void HideWaypointLines();
        // The points of the last update that named objects, and the show switch.
        size_t GetPointCount() const { return m_PointCount; }
        bool IsShown() const { return m_Shown; }

    private:
        friend class GraphicsRoot;
        // Removes the drawn lines from the scene.
        void DropLines();
        // Shows the lines in a frame of an ordinary window only.
        void PrepareWindow(bool preview);

        GraphicsRoot* m_Root;
        Ogre::ManualObject* m_Lines = nullptr;
        size_t m_PointCount = 0;
        bool m_Shown = true;
    };

    // The CPU compositor and the material manager the light-map bake draws with.
    CompositorManager* GetCompositorManager() const { return m_Compositor.get(); }
    MaterialManager* GetMaterialManager() const;

private:
    bool RenderWindowFrame(uint32_t renderWindow);
    // The started scene's parts; null before Init.
    bool HasScene() const { return m_Objects != nullptr; }
    // Makes an object under a new id and registers it; answers the id, none when
    // there is no scene or the object cannot be made (logged).
    uint32_t AddMade(const char* what, const std::function<std::unique_ptr<GraphicsObject>(uint32_t id)>& make);
    uint32_t OwnerOf(uint32_t renderWindow) const;
    // The window, or the main window for no window id; null when there is none.
    RenderWindow* WindowOrMain(uint32_t renderWindow) const;
    uint32_t AddMesh(const std::string& meshName, uint32_t resourceId, const std::string& info, uint32_t mask,
                     uint32_t renderWindow);
    uint32_t AddModelGroup(uint32_t modelGroup, uint32_t mask, uint32_t renderWindow);
    // An effect object of a kind (11 cylinder, 12 board, 13 billboard) from an effect
    // resource, with its sizes, offset and extent.
    uint32_t AddEffect(ENUM_OBJECT_TYPE kind, uint32_t resourceId, const float numbers[6], uint32_t mask,
                       uint32_t renderWindow);
    // The ground point under a pixel of a window: on the terrain where there is
    // one, else on the plane y = 0; false when the ray misses both.
    bool GroundUnderPixel(uint32_t renderWindow, int x, int y, Vector3& point) const;
    // The ray through a pixel of the window (0 or none: the main window).
    bool PixelRay(uint32_t renderWindow, int x, int y, Ogre::Ray& ray) const;
    // The pictures of a sky resource (see SetSkyBox); false when it has none.
    bool SkyPictures(uint32_t resourceId, std::vector<std::string>& pictures) const;
    // Readies the outdoor scene (terrain, sky, flares, look) for a window's frame.
    void PrepareOutdoor(const RenderWindow& window);
    // Loads the outer sky box's pictures again.
    bool RefreshSky();
    bool PlaceOnGround(GraphicsObject& object, uint32_t renderWindow, int x, int y);
    // The floor and walls of a cleaned outline (CreateWall).
    std::vector<uint32_t> CreateRoom(const std::string& sceneName, const std::vector<Vector2>& corners,
                                     float wallHeight, std::vector<uint32_t>& out);
    // The objects a transform given for this id reaches: the selection for its host,
    // else the object alone (none for an unknown id).
    std::vector<GraphicsObject*> TransformTargets(uint32_t id) const;
    void MoveTargets(uint32_t id, const Vector3& offset);
    // Drops an object from the selection and the gizmo before it goes.
    void ForgetObject(uint32_t id);

    // The look goes after the compositor, which switches its effects.
    std::unique_ptr<SceneLook> m_Look;
    std::unique_ptr<CompositorManager> m_Compositor;
    std::unique_ptr<TerrainManager> m_TerrainManager;
    std::unique_ptr<TerrainSystem> m_Terrain;
    std::unique_ptr<SkySystem> m_Sky;
    std::unique_ptr<LensFlareSet> m_Flares;
    std::unique_ptr<OgreSystem> m_Ogre;
    std::unique_ptr<RenderWindowSet> m_Windows;
    std::unique_ptr<ShaderManager> m_ShaderManager;
    std::unique_ptr<GraphicsScene> m_Scene;
    std::unique_ptr<ObjectRegistry> m_Objects;
    std::unique_ptr<OgreResourceLoader> m_Loader;
    std::unique_ptr<SelectionSet> m_Selection;
    std::unique_ptr<SelectionBand> m_Band;
    std::unique_ptr<AxisGizmo> m_Gizmo;
    std::unique_ptr<PictureStudio> m_Studio;
    std::unique_ptr<LightMapBakeJob> m_Bake;
    std::vector<std::unique_ptr<FrameListenerAdapter>> m_FrameListeners;
    // Way-point line drawers alive now; they are not owned.
    std::vector<WaypointLinesDrawer*> m_WaypointDrawers;
    void DropWaypointLines();
    // Writes a picture into the photo resource, making one when none is given.
    uint32_t StorePicture(const QImage& picture, uint32_t photo, const std::string& name);
    // The OGRE name of a material shown for it, made or refreshed when needed; empty
    // (logged) when there is no such material.
    std::string ShowableMaterial(uint32_t materialId);

    // Hands the light-map objects' geometry and the scene's lights to the generator;
    // answers the method to bake with, none when there is nothing to bake.
    int PrepareLightMapBake(LightMapGenerator& generator);
    // Advances what moves by itself by the time since the previous frame.
    void AdvanceObjects();

    int m_AxisMode = AXIS_ACTION_SELECT;
    // Seconds on the steady clock at the previous frame, negative before the first.
    double m_LastFrameTime = -1.0;
    bool m_Rendering = true;
    int m_DefaultWidth = 800;
    int m_DefaultHeight = 450;

#ifdef VELTANE_RUNTIME_BUILD
    // The game's surface (runtime build).
public:
    // The canvas: a picture drawn over every frame of the main window (the game's
    // user interface), BGRA with alpha, rows from the top without padding,
    // transparent at first. UpdateCanvas also takes a new size; false (logged)
    // without a canvas or without pixels.
    bool CreateCanvas(int width, int height);
    bool UpdateCanvas(const void* pixels, int width, int height);
    void DestroyCanvas();
    bool HasCanvas() const
    {
        return m_Canvas != nullptr;
    }

    // Loads every resource of a model group; false (logged) for an unknown group or
    // one whose resources do not all load.
    bool LoadResourceGroup(uint32_t group);
    // The character the shadows are drawn around; kept for the shadows, none at first.
    void SetShadowFocusCharactor(uint32_t id)
    {
        m_ShadowFocus = id;
    }
    uint32_t GetShadowFocusCharactor() const
    {
        return m_ShadowFocus;
    }
    // Texts queued on a billboard (QueuedTextBillboard); the font is kept.
    uint32_t AddQueuedTextBillboard(const std::string& font, uint32_t mask, uint32_t renderWindow = 0);

    // Game cameras: type 1 follows a target (TrackingGameCamera), type 2 is plain;
    // none (logged) for other types.
    uint32_t AddGameCamera(int type);
    // The main window looks through the camera from the next frame on; null gives the
    // window its own camera back. A camera that leaves the scene is no longer used.
    void UseCamera(GameCamera* camera);
    GameCamera* GetCurrentGameCamera() const;
    // Whether there is a camera to look through at all: the main window's.
    bool HasCamera() const;

    // Physics: the dynamics world (null before Init), whether the physics worker's
    // steps run (on at first), one step (the worker's; it may run on any thread, the
    // world locks itself; false while physics is off or before Init) and the
    // shapes drawn as lines. Trigger shapes show only while the lines are drawn.
    DynamicsWorld* GetDynamicsWorld() const;
    void SetPhysicsEnabled(bool on)
    {
        m_PhysicsEnabled = on;
    }
    bool IsPhysicsEnabled() const
    {
        return m_PhysicsEnabled;
    }
    bool StepPhysics(float seconds);
    void ActivePhysicsDebugDrawing();
    void DeactivePhysicsDebugDrawing();
    bool IsPhysicsDebugDrawing() const
    {
        return m_PhysicsDebug != nullptr;
    }
    // Gives the object a character controller (CharacterController): physics walks
    // it, it jumps and falls. An object below the ground (placed under a raised
    // terrain) is first put on it. An object made a character before gets a new one;
    // false (logged) for null or before Init.
    bool MakeAsCharacter(GraphicsObject* object);

    // Where the object shows in the main window, in pixels from its top left; the
    // window's centre when the object is behind the camera, (0, 0) without an object
    // or a window.
    Vector2 GetScreenCoord(GraphicsObject* object) const;

    // Gaming cameras, steered by the player frame by frame: a free one, at the main
    // window's view, and a third-person one that walks its character (made a
    // character first when it is not one). Each is a new scene object, not yet in
    // use (UseCamera). Null (logged) before Init, and for no character.
    GamingCamera* CreateGamingCamera();
    ThdGamingCamera* CreateThdGamingCamera(GraphicsObject* character);
    // The camera in use when it is a gaming camera, else null.
    BaseGamingCamera* GetCurrentGamingCamera() const;
    // Moves the view of a window, the main window's for no window id: x to the
    // right, y up and z forward in the view's own frame. While the main window looks
    // through a game camera, RotateCamera for no window id turns that camera.
    bool MoveCamera(float x, float y, float z, uint32_t renderWindow);
    // A mesh that also stands in the dynamics world as a static body of its own
    // triangles (a wall characters bump into); the three flags are accepted.
    uint32_t AddGamingEntity(uint32_t meshResource, bool, bool, bool, uint32_t mask);
    // The material of a material resource, readied for the scene (loaded first when
    // it is not); null (logged) when there is none.
    Material* GetMaterial(uint32_t materialResource);

private:
    // The game camera in use turns by a step of the pointer in pixels; false when
    // there is none.
    bool TurnGameCamera(float dx, float dy);

    // Each frame: what physics moved, the paths, and (after the objects advanced)
    // the triggers' events and the debug lines.
    void AdvanceGame(float seconds);
    void TellGameObjects();
    void ShowTriggerShapes(bool shown);
    // The main window takes the game camera's view and lens.
    void ApplyGameCamera();

    std::unique_ptr<GameCanvas> m_Canvas;
    std::unique_ptr<PhysicsDebugDrawing> m_PhysicsDebug;
    std::atomic<bool> m_PhysicsEnabled{true};
    uint32_t m_ShadowFocus = GRAPHICS_NONE_ID;
#endif
};

} // namespace ns_zarn
