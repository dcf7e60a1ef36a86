// Shader programs: the sprite vertex stage with each fragment shader, and the table of uniforms
// every batch fills from its material.
#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/detail/GlBackend.h"
#include "engine/render/detail/ShaderLibrary.h"

namespace eng {
namespace {
// Looked up once, as SetUniforms compares against it while filling uniforms.
const int kColorId = Shader::PropertyToID("_Color");

// Returns 0 on failure, with the shader object already deleted and the driver's message in log,
// cut to 2047 characters.
GLuint Compile(GLenum kind, const char* source, std::string& log) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        log = buf;
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

// Compiles and links a program, then lists its active uniforms so that SetUniforms need not look
// up names while drawing. On failure out is untouched, log holds the message and no GL object is
// left behind.
bool GlBackend::Link(const std::string& name, const char* vertex, const std::string& fragment, Program& out,
                     std::string& log) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, log);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment.c_str(), log);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    // Locations are fixed before linking, where they take effect, and match the attribute slots
    // Init sets up. That lets one vertex array serve each sprite program.
    glBindAttribLocation(prog, 0, "a_Position");
    glBindAttribLocation(prog, 1, "a_UV");
    glBindAttribLocation(prog, 2, "a_Color");
    glLinkProgram(prog);
    // GL keeps an attached shader alive until its program goes, so both can be released now
    // whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        glGetProgramInfoLog(prog, sizeof buf, nullptr, buf);
        log = buf;
        glDeleteProgram(prog);
        return false;
    }
    out = {};
    out.id = prog;
    out.viewX = glGetUniformLocation(prog, "u_ViewX");
    out.viewY = glGetUniformLocation(prog, "u_ViewY");
    out.alphaCutoff = glGetUniformLocation(prog, "u_AlphaCutoff");
    out.grabRect = glGetUniformLocation(prog, "u_GrabRect");
    GLint count = 0;
    glGetProgramiv(prog, GL_ACTIVE_UNIFORMS, &count);
    // Units 0 and 1 belong to _MainTex and _GrabTex; other samplers count up from 2.
    int nextUnit = 2;
    glUseProgram(prog);
    for (GLint i = 0; i < count; ++i) {
        char buf[256];
        GLsizei len = 0;
        Uniform u;
        glGetActiveUniform(prog, static_cast<GLuint>(i), sizeof buf, &len, &u.size, &u.type, buf);
        std::string uname(buf, len);
        // The backend sets u_ uniforms through the locations stored above, and gl_ built-ins have
        // none, so neither is looked up in a material.
        if (uname.rfind("u_", 0) == 0 || uname.rfind("gl_", 0) == 0) continue;
        // GL reports an array as its first element: "_Points[0]" becomes "_Points", with the
        // length in u.size.
        if (size_t bracket = uname.find('['); bracket != std::string::npos) uname.resize(bracket);
        // Must come before the _ST suffix is cut off below, since the location belongs to the full
        // name.
        u.location = glGetUniformLocation(prog, uname.c_str());
        auto ends = [&](const char* suffix) {
            size_t n = std::strlen(suffix);
            return uname.size() > n && uname.compare(uname.size() - n, n, suffix) == 0;
        };
        if (uname == "_MainTex") {
            u.special = Special::MainTex;
            u.unit = 0;
        } else if (uname == "_GrabTex") {
            u.special = Special::GrabTex;
            u.unit = 1;
        } else if (u.type == GL_SAMPLER_2D) {
            // Tested after the two reserved names, which are samplers too and would otherwise get
            // a counted unit.
            u.special = Special::Sampler;
            u.unit = nextUnit++;
        } else if (uname == "_ScreenParams") {
            u.special = Special::ScreenParams;
        } else if (uname == "_MainTex_TexelSize") {
            u.special = Special::TexelSize;
        } else if (ends("_ST")) {
            u.special = Special::ScaleOffset;
            // The property becomes the texture's own: "_MainTex_ST" is looked up as "_MainTex",
            // whose slot holds scale and offset.
            uname.resize(uname.size() - 3);
        }
        u.property = Shader::PropertyToID(uname);
        // The unit is stored in the program, so a batch later only has to bind textures to it.
        if (u.special == Special::MainTex || u.special == Special::GrabTex || u.special == Special::Sampler)
            glUniform1i(u.location, u.unit);
        out.uniforms.push_back(u);
    }
    // Linking can happen in the middle of a pass, so DrawPass must choose its program after
    // ProgramFor returns.
    glUseProgram(0);
    (void)name;
    return true;
}

// Links a shader the first time it is drawn and caches the result by id. A failure is cached as
// well, so a broken shader is compiled and logged once, not for each batch. The reference stays
// valid as the map grows, because unordered_map does not move its elements.
GlBackend::Program& GlBackend::ProgramFor(const Shader& shader) {
    if (shader.Id() == Shader::Default()->Id()) return defaultProgram_;
    auto it = programs_.find(shader.Id());
    if (it != programs_.end()) return it->second;
    Program p;
    std::string log;
    if (!Link(shader.Name(), detail::SpriteVertexSource(),
              detail::FragmentPrelude() + shader.Source().fragment, p, log)) {
        Log::Error(LogText("Shader \"", shader.Name(), "\" failed to compile; drawing with \"",
                           Shader::kDefaultName, "\" instead: ", log));
        // Copies the default's program name and uniform table. The borrowed flag keeps the
        // destructor from deleting that program through this entry too.
        p = defaultProgram_;
        p.borrowed = true;
    }
    return programs_.emplace(shader.Id(), std::move(p)).first->second;
}

// Expects p to be the program in use, since glUniform calls act on that one. Values are written
// again for each batch because materials can share a program, and one would otherwise inherit the
// other's settings. In the switch, continue means the uniform is done, while break goes on to the
// material lookup below.
void GlBackend::SetUniforms(const Program& p, const Material& material, const Texture* mainTexture,
                            const CameraPass& pass, const Target& target) {
    const Rect& vp = pass.viewport;
    for (const Uniform& u : p.uniforms) {
        switch (u.special) {
            case Special::MainTex: {
                // The unit is selected before TextureFor, which may bind textures itself while
                // uploading; the bind after it settles what the unit holds.
                glActiveTexture(GL_TEXTURE0);
                GLuint id = TextureFor(mainTexture);
                glBindTexture(GL_TEXTURE_2D, id);
                continue;
            }
            case Special::GrabTex:
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, grab_.color ? grab_.color : white_);
                continue;
            case Special::Sampler: {
                const MaterialValue* v = material.Find(u.property);
                const TextureSlot* slot = v ? std::get_if<TextureSlot>(v) : nullptr;
                glActiveTexture(GL_TEXTURE0 + u.unit);
                GLuint id = TextureFor(slot ? slot->texture.get() : nullptr);
                glBindTexture(GL_TEXTURE_2D, id);
                continue;
            }
            case Special::ScreenParams:
                // Describes the camera's viewport, not the whole target: 640 by 360 gives (640,
                // 360, 1/640, 1/360). The lower limit of 1 avoids dividing by zero for an empty
                // viewport.
                glUniform4f(u.location, vp.width, vp.height, 1.0f / std::max(1.0f, vp.width),
                            1.0f / std::max(1.0f, vp.height));
                continue;
            case Special::TexelSize: {
                float w = mainTexture ? float(mainTexture->Width()) : 1.0f;
                float h = mainTexture ? float(mainTexture->Height()) : 1.0f;
                glUniform4f(u.location, 1 / w, 1 / h, w, h);
                continue;
            }
            case Special::ScaleOffset: {
                const MaterialValue* v = material.Find(u.property);
                const TextureSlot* slot = v ? std::get_if<TextureSlot>(v) : nullptr;
                if (slot)
                    glUniform4f(u.location, slot->scale.x, slot->scale.y, slot->offset.x, slot->offset.y);
                else
                    glUniform4f(u.location, 1, 1, 0, 0);
                continue;
            }
            case Special::None:
                break;
        }
        const MaterialValue* v = material.Find(u.property);
        if (u.size > 1 || (v && std::holds_alternative<std::vector<Vec4>>(*v))) {
            // Padded with zeros to the shader's length, so a short array leaves no old elements: 3
            // vectors for a length of 8 fill 12 floats and leave 20 at zero. A longer array is
            // cut.
            zeros_.assign(static_cast<size_t>(u.size) * 4, 0.0f);
            if (auto* arr = v ? std::get_if<std::vector<Vec4>>(v) : nullptr) {
                size_t n = std::min(arr->size(), static_cast<size_t>(u.size));
                std::copy_n(reinterpret_cast<const float*>(arr->data()), n * 4, zeros_.data());
            }
            if (u.type == GL_FLOAT_VEC4) glUniform4fv(u.location, u.size, zeros_.data());
            continue;
        }
        Vec4 value{};
        // The material's value wins, then the global one; with neither, _Color is white so that an
        // untinted sprite keeps its colours, and other properties are zero.
        if (v) {
            if (auto* f = std::get_if<float>(v))
                value = {*f, 0, 0, 0};
            else if (auto* f4 = std::get_if<Vec4>(v))
                value = *f4;
        } else if (!Shader::GlobalValue(u.property, value) && u.property == kColorId) {
            value = {1, 1, 1, 1};
        }
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, value.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(u.location, value.x, value.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(u.location, value.x, value.y, value.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(u.location, value.x, value.y, value.z, value.w);
                break;
            case GL_INT:
                glUniform1i(u.location, static_cast<int>(value.x));
                break;
            default:
                break;
        }
    }
    // A location of -1 means the linked program does not use the uniform.
    if (p.viewX >= 0) glUniform3f(p.viewX, pass.view[0], pass.view[1], pass.view[2]);
    if (p.viewY >= 0) glUniform3f(p.viewY, pass.view[3], pass.view[4], pass.view[5]);
    // The viewport as fractions of the target, which the grab copy matches in size: x 320 and
    // width 320 in a 640-wide target give 0.5 and 0.5.
    if (p.grabRect >= 0)
        glUniform4f(p.grabRect, vp.x / target.width, vp.y / target.height, vp.width / target.width,
                    vp.height / target.height);
}

}  // namespace eng
