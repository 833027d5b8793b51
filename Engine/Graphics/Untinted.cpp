/*
 * Draws textured triangles with a shader of its own in the middle of SDL's OpenGL rendering. Draw
 * first flushes SDL's queue and binds the texture, and builds the shader program at its first real
 * attempt. It then saves the OpenGL state that it is about to change, draws from the caller's
 * vertices and puts that state back. A failed attempt is remembered, so later calls return false
 * at once and the caller has to draw in another way.
 */
#include "Engine/Graphics/Untinted.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <utility>

#include "Engine/Graphics/OpenGl.h"

namespace {

/// The screen's pixels, y down, as SDL maps them, and the texels as they are.
constexpr const char* VertexShader = R"(
uniform vec2 scale;
varying vec2 uv;
void main()
{
    gl_Position = vec4(gl_Vertex.xy * scale + vec2(-1.0, 1.0), 0.0, 1.0);
    uv = gl_MultiTexCoord0.xy;
}
)";
// The sampler's uniform is not set by this code. It starts at zero when the program is linked, so
// it reads texture unit 0.
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
varying vec2 uv;
void main()
{
    gl_FragColor = texture2D(picture, uv);
}
)";

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

/// Looked up once: a name costs the driver a search each time.
struct Untinted::Program {
    // The program's name means something in this context alone, so Draw and the destructor compare
    // against it. The renderer's context must therefore be current when a Program is constructed.
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    GLuint name = 0;
    // OpenGL answers -1 for a uniform that the linked program does not have, so Make accepts zero
    // and above.
    GLint scale = -1;
    decltype(&glPushAttrib) pushAttrib = Find<decltype(pushAttrib)>("glPushAttrib");
    decltype(&glPopAttrib) popAttrib = Find<decltype(popAttrib)>("glPopAttrib");
    decltype(&glPushClientAttrib) pushClientAttrib = Find<decltype(pushClientAttrib)>("glPushClientAttrib");
    decltype(&glPopClientAttrib) popClientAttrib = Find<decltype(popClientAttrib)>("glPopClientAttrib");
    decltype(&glGetIntegerv) getIntegers = Find<decltype(getIntegers)>("glGetIntegerv");
    decltype(&glViewport) viewport = Find<decltype(viewport)>("glViewport");
    decltype(&glScissor) scissor = Find<decltype(scissor)>("glScissor");
    decltype(&glEnable) enable = Find<decltype(enable)>("glEnable");
    decltype(&glDisable) disable = Find<decltype(disable)>("glDisable");
    decltype(&glBlendFunc) blendFunction = Find<decltype(blendFunction)>("glBlendFunc");
    PFNGLBLENDEQUATIONPROC blendEquation = Find<PFNGLBLENDEQUATIONPROC>("glBlendEquation");
    decltype(&glEnableClientState) enableArray = Find<decltype(enableArray)>("glEnableClientState");
    decltype(&glDisableClientState) disableArray = Find<decltype(disableArray)>("glDisableClientState");
    decltype(&glVertexPointer) positions = Find<decltype(positions)>("glVertexPointer");
    decltype(&glTexCoordPointer) texels = Find<decltype(texels)>("glTexCoordPointer");
    decltype(&glDrawArrays) drawArrays = Find<decltype(drawArrays)>("glDrawArrays");
    PFNGLUSEPROGRAMPROC use = Find<PFNGLUSEPROGRAMPROC>("glUseProgram");
    PFNGLUNIFORM2FPROC setScale = Find<PFNGLUNIFORM2FPROC>("glUniform2f");
    PFNGLDELETEPROGRAMPROC deleteProgram = Find<PFNGLDELETEPROGRAMPROC>("glDeleteProgram");

    /// Compiles and links the shaders; false where the driver cannot.
    bool Make() {
        const auto createShader = Find<PFNGLCREATESHADERPROC>("glCreateShader");
        const auto source = Find<PFNGLSHADERSOURCEPROC>("glShaderSource");
        const auto compile = Find<PFNGLCOMPILESHADERPROC>("glCompileShader");
        const auto attach = Find<PFNGLATTACHSHADERPROC>("glAttachShader");
        const auto deleteShader = Find<PFNGLDELETESHADERPROC>("glDeleteShader");
        const auto create = Find<PFNGLCREATEPROGRAMPROC>("glCreateProgram");
        const auto link = Find<PFNGLLINKPROGRAMPROC>("glLinkProgram");
        const auto programValue = Find<PFNGLGETPROGRAMIVPROC>("glGetProgramiv");
        const auto where = Find<PFNGLGETUNIFORMLOCATIONPROC>("glGetUniformLocation");
        if (!context || !createShader || !source || !compile || !attach || !deleteShader || !create || !link ||
            !programValue || !where || !use || !setScale || !deleteProgram || !blendEquation)
            return false;
        name = create();
        if (!name) return false;
        // A shader that does not compile makes the link fail, so the link status checked below
        // covers both stages.
        for (const auto& [stage, text] :
             {std::pair{GL_VERTEX_SHADER, VertexShader}, std::pair{GL_FRAGMENT_SHADER, FragmentShader}}) {
            const GLuint shader = createShader(stage);
            source(shader, 1, &text, nullptr);
            compile(shader);
            attach(name, shader);
            // It goes when the program does.
            deleteShader(shader);
        }
        link(name);
        GLint isLinked = GL_FALSE;
        programValue(name, GL_LINK_STATUS, &isLinked);
        scale = where(name, "scale");
        return isLinked == GL_TRUE && scale >= 0;
    }

    ~Program() {
        // Another renderer's context has other programs under the same name.
        if (name && SDL_GL_GetCurrentContext() == context) deleteProgram(name);
    }
};

// Constructor and destructor are defined here because the unique_ptr needs the complete Program to
// delete it.
Untinted::Untinted() = default;
Untinted::~Untinted() = default;

// The shader ignores vertex colours, so one corner with an alpha of 254 already rules the list
// out. An empty list fits, but Draw refuses it.
bool Untinted::Fits(std::span<const Vertex> vertices) {
    constexpr std::array<uint8_t, 4> White{255, 255, 255, 255};
    return std::ranges::all_of(vertices, [&](const Vertex& vertex) { return vertex.colour == White; });
}

bool Untinted::Draw(SDL_Renderer* target, SDL_Texture* texture, std::span<const Vertex> vertices, const SDL_Rect& clip,
                    bool blends) {
    if (vertices.empty() || (isTried && !program)) return false;
    // What SDL has queued goes first. Binding a texture makes the renderer's context current.
    SDL_RenderFlush(target);
    SDL_GL_BindTexture(texture, nullptr, nullptr);
    // The exchange comes first, so the attempt counts even if the renderer does not use OpenGL. It
    // has to follow the binding, which makes the right context current for Program to remember.
    if (!std::exchange(isTried, true) && OpenGl::IsUsedBy(target)) {
        program = std::make_unique<Program>();
        if (!program->Make()) program.reset();
    }
    // The program is kept when another context is current, as it still works once its own context
    // is back.
    if (!program || program->context != SDL_GL_GetCurrentContext()) {
        SDL_GL_UnbindTexture(texture);
        return false;
    }
    const Program& gl = *program;
    // These groups cover the blending, the scissor and the viewport set below. The program in use
    // belongs to no attribute group, so it is asked for and put back separately.
    gl.pushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT | GL_VIEWPORT_BIT);
    gl.pushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    GLint sdlProgram = 0;
    gl.getIntegers(GL_CURRENT_PROGRAM, &sdlProgram);

    int columns = 0, rows = 0;
    SDL_GetRendererOutputSize(target, &columns, &rows);
    gl.viewport(0, 0, columns, rows);
    gl.enable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom. With 720 rows, a clip at y 100 that is 200 high starts
    // at 720 - 100 - 200 = 420.
    gl.scissor(clip.x, rows - clip.y - clip.h, clip.w, clip.h);
    if (blends) {
        gl.enable(GL_BLEND);
        // The source is added at full strength, which is right for colours already multiplied by
        // their alpha: (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
        gl.blendFunction(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl.blendEquation(GL_FUNC_ADD);
    } else {
        gl.disable(GL_BLEND);
    }
    gl.use(gl.name);
    // A uniform goes to the program in use, so this has to follow the call above. On a screen of
    // 1280 by 720, x 640 becomes 640 * 2 / 1280 - 1 = 0, and y 720 becomes -2 + 1 = -1, the bottom
    // edge.
    gl.setScale(gl.scale, 2.f / float(columns), -2.f / float(rows));
    gl.enableArray(GL_VERTEX_ARRAY);
    gl.enableArray(GL_TEXTURE_COORD_ARRAY);
    // An array left enabled would be read for each vertex as well, from whatever pointer it was
    // last given.
    gl.disableArray(GL_COLOR_ARRAY);
    // The stride steps over the other members of Vertex. OpenGL is given the address of the
    // caller's own vertices, which have to stay in place until the draw call returns.
    gl.positions(2, GL_FLOAT, sizeof(Vertex), &vertices.front().position);
    gl.texels(2, GL_FLOAT, sizeof(Vertex), &vertices.front().uv);
    gl.drawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));

    // SDL keeps track of what it has set, and sets only what differs from that.
    gl.use(GLuint(sdlProgram));
    gl.popClientAttrib();
    gl.popAttrib();
    SDL_GL_UnbindTexture(texture);
    return true;
}
