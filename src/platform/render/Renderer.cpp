#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <numeric>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Graphics.h"
#include "platform/render/Worker.h"
#include "platform/render/passes/BackdropPass.h"
#include "platform/render/passes/LandPass.h"
#include "platform/render/passes/MeshPass.h"
#include "platform/render/passes/PostPass.h"
#include "platform/render/passes/SpeckPass.h"

namespace {

constexpr int MediumQuality = 1, HighQuality = 2;
constexpr GLuint Window = 0;
/// Shader time wraps, so that it keeps its precision in a long sitting.
constexpr float TimePeriod = 3600;

/// The block "View" of common.glsl.
struct ViewBlock {
    Mat4 ViewProjection;
    Vec4 EyeAndTime, ToSunAndHaze, SunAndCloudCover;
    Color SkyLight, GroundLight, Zenith, Horizon, Ground, Glow, CloudLit, CloudShade;
};

void SendViewBlock(GLuint buffer, const View& view) {
    const Atmosphere& air = Environment::Current();
    const ViewBlock block{view.ViewProjection,
                          {view.Eye, Repeat(Time::Now(), TimePeriod)},
                          {Normalized(air.ToSun), 1 / air.Visibility},
                          {Vec3(air.Sun), air.CloudCover},
                          air.SkyLight,
                          air.GroundLight,
                          air.Zenith,
                          air.Horizon,
                          air.Ground,
                          air.Glow,
                          air.CloudLit,
                          air.CloudShade};
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::ViewBinding, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void Clear(GLbitfield buffers, Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

/// Copies the picture to `origin` of the other buffer, stretched to `size`.
void Copy(GLuint from, GLuint to, glm::ivec2 size, glm::ivec2 origin = {0, 0}) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                      GL_COLOR_BUFFER_BIT, size.y == Screen::Height() ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

/// Puts the picture into its place in the window, with black bars beside it when it does not fill the window.
void Present(GLuint from) {
    if (Screen::Letterboxed()) {
        glBindFramebuffer(GL_FRAMEBUFFER, Window);
        glViewport(0, 0, Screen::DeviceSize().x, Screen::DeviceSize().y);
        Clear(GL_COLOR_BUFFER_BIT, Color(0));
    }
    Copy(from, Window, Screen::PictureSize(), Screen::PictureOrigin());
}

}  // namespace

struct Renderer::Parts {
    Device Gpu;
    MeshPass Meshes{Gpu};
    LandPass Land{Gpu};
    BackdropPass Backdrop{Gpu};
    SpeckPass Specks{Gpu};

    RenderTarget Scaled{RenderTarget::Kind::Plain}, Multisampled{RenderTarget::Kind::Multisampled};
    /// A copy of the picture, for the post pass to read and for the samples to be resolved into.
    RenderTarget Spare{RenderTarget::Kind::Readable};
    PostPass Post{Gpu, Spare};
    /// Last, so that it stops before the passes whose buffers it fills.
    Worker Helper;
    GLuint ViewBuffer = 0;
    Device::Stream Flat;
    /// Where this frame's models are on the screen.
    std::vector<Rect> Outlines;
    /// Whether the window keeps its pixels as the samples do, so that they can be resolved into it.
    bool WindowTakesSamples = true;
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {
    glGenBuffers(1, &parts_->ViewBuffer);
    Graphics::Available = true;
}

Renderer::~Renderer() {
    Graphics::Available = false;
    glDeleteBuffers(1, &parts_->ViewBuffer);
}

void Renderer::Draw(Overlay& overlay, const std::function<void(Overlay&)>& paint) {
    Parts& parts = *parts_;
    parts.Gpu.DrawCalls = 0;
    parts.Outlines.clear();
    std::vector<Camera*> cameras = Camera::Running();
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);

    // Every copy of the whole picture is dear, so the frame goes straight to the window when it can.
    if (Screen::Quality < HighQuality) parts.Multisampled.Release();
    const bool multisampled = Screen::Quality >= HighQuality && !cameras.empty();
    // Drawn apart, too, when letterboxed, so that nothing reaches the bars.
    const bool scaled = Screen::Size() != Vec2(Screen::DeviceSize());
    if (!scaled || multisampled) parts.Scaled.Release();
    // The samples are resolved straight into the window when it is the picture's size: a fight went a tenth slower
    // with a copy in between.
    const bool throughSpare = multisampled && (scaled || !parts.WindowTakesSamples);
    GLuint flat = throughSpare ? parts.Spare.Framebuffer() : scaled ? parts.Scaled.Framebuffer() : Window;
    const GLuint scene = multisampled ? parts.Multisampled.Framebuffer() : flat;
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    glViewport(0, 0, Screen::Width(), Screen::Height());

    // A camera that clears the colour hides all those before it.
    const auto opaque = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->Clear != Camera::ClearMode::DepthOnly;
    });
    if (opaque == cameras.rend())
        Clear(GL_COLOR_BUFFER_BIT, Color(0));
    else
        cameras.erase(cameras.begin(), opaque.base() - 1);
    for (const Camera* camera : cameras) DrawCamera(*camera, scene);
    paint(overlay);

    if (multisampled) flat = Resolve(scene, flat);
    if (Screen::Quality == MediumQuality) {
        parts.Post.SmoothEdges(parts.Outlines, flat);
        // The copy that smoothing reads has waited for the rasteriser's threads to run dry: they smooth while this
        // thread sends the interface.
        parts.Gpu.HandOver();
    }
    DrawOverlay(overlay);
    if (flat != Window) Present(flat);
    Texture::EndFrame();
}

unsigned Renderer::Resolve(unsigned samples, unsigned flat) {
    Parts& parts = *parts_;
    if (flat != Window) {
        Copy(samples, flat, Screen::Size());
        return flat;
    }
    // A window without the samples' layout refuses them; it is found out once, and that frame goes through the copy.
    while (glGetError() != GL_NO_ERROR) continue;
    Copy(samples, Window, Screen::Size());
    if (glGetError() == GL_NO_ERROR) return Window;
    parts.WindowTakesSamples = false;
    return Resolve(samples, parts.Spare.Framebuffer());
}

void Renderer::DrawCamera(const Camera& camera, unsigned framebuffer) {
    Parts& parts = *parts_;
    const bool sky = camera.Clear == Camera::ClearMode::Sky;
    // The sky paints every pixel that nothing else does, and clearing the colour as well is dear: with multisampling
    // it costs about a fifth of the frame.
    Clear(GL_DEPTH_BUFFER_BIT | (camera.Clear == Camera::ClearMode::Colour ? GL_COLOR_BUFFER_BIT : 0),
          camera.Background);
    if (camera.MirroredLayers && Screen::Quality >= MediumQuality) {
        const View image(camera, true);
        std::vector<Rect> unsmoothed;
        SendViewBlock(parts.ViewBuffer, image);
        parts.Meshes.Gather(image, unsmoothed);
        parts.Meshes.Draw(MeshPass::Stage::Solid);
    }

    const View view(camera);
    SendViewBlock(parts.ViewBuffer, view);
    // The land and the specks are laid out on the worker while this thread sends the models.
    parts.Land.Prepare(view, parts.Helper);
    parts.Specks.Prepare(view, parts.Helper);
    // Near things come first, so that hidden pixels are never shaded. The upper sky is the exception: little hides it,
    // and handed over at once it keeps the rasteriser's threads busy from the start of the frame, while this one
    // sorts the models.
    if (sky) parts.Backdrop.DrawUpperSky(), parts.Gpu.HandOver();
    parts.Meshes.Gather(view, parts.Outlines);
    parts.Meshes.Draw(MeshPass::Stage::Solid);
    parts.Land.DrawGround();
    parts.Backdrop.DrawWater(view, parts.Land);
    if (sky) parts.Backdrop.DrawLowerSky(), parts.Gpu.HandOver();

    parts.Land.DrawProps();
    parts.Meshes.Draw(MeshPass::Stage::Blended);
    parts.Specks.Draw();
    parts.Meshes.Draw(MeshPass::Stage::OnTop);
    if (camera.PostMaterial) parts.Post.Apply(*camera.PostMaterial, framebuffer);
    if (sky) parts.Gpu.HandOver();
}

void Renderer::DrawOverlay(const Overlay& overlay) {
    Device& gpu = parts_->Gpu;
    Device::Stream& stream = parts_->Flat;
    stream.Clear();
    const Vec2 scale = 2.0f / Screen::Size();
    for (const Overlay::Vertex& vertex : overlay.Vertices)
        stream.Vertices.push_back({Vec3(vertex.Position * scale - 1.0f, 0), vertex.Uv, vertex.Tint});
    stream.Indices.resize(stream.Count());
    std::iota(stream.Indices.begin(), stream.Indices.end(), 0);

    Material material;
    material.Shader = "overlay";
    material.Blend = BlendMode::Alpha;
    material.TwoSided = true;
    material.DepthTest = false;
    gpu.Use(material);
    gpu.Upload(stream.Vertices);
    glEnable(GL_SCISSOR_TEST);
    for (const Overlay::Batch& batch : overlay.Batches) {
        const glm::ivec2 low(glm::round(batch.Clip.Min)),
            size = glm::max(glm::ivec2(glm::round(batch.Clip.Max)) - low, 0);
        glScissor(low.x, low.y, size.x, size.y);
        batch.Picture->Bind();
        gpu.DrawUploaded(std::span(stream.Indices).subspan(batch.First, batch.Count));
    }
    glDisable(GL_SCISSOR_TEST);
}

Image Renderer::Capture() const {
    const glm::ivec2 size = Screen::DeviceSize();
    Image upsideDown(size.x, size.y), image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.Pixels.data());
    for (int y = 0; y < size.y; ++y) std::copy_n(upsideDown.At(0, size.y - 1 - y), size.x * 4, image.At(0, y));
    for (size_t alpha = 3; alpha < image.Pixels.size(); alpha += 4) image.Pixels[alpha] = 255;
    return image;
}

void Renderer::Finish() const { glFinish(); }

int Renderer::DrawCalls() const { return parts_->Gpu.DrawCalls; }
