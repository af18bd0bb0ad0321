/*
 * Builds a GL program from the shared source and a shader's own, then lists the active uniforms
 * whose names begin with an underscore. Each entry holds a location, a default read from the
 * source text and a texture unit. Use() walks that list to send a material's values, so nothing is
 * looked up in GL while drawing.
 */
#include "platform/render/Shader.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace {

/// The numbers after "// =" on the line that declares a uniform.
Vec4 DefaultOf(const std::string& source, const std::string& name) {
    Vec4 value(0);
    // The name must follow a space and be followed at once by a semicolon. "uniform vec4 _Tint; //
    // = 1 0.5" gives (1, 0.5, 0, 0).
    const size_t declared = source.find(" " + name + ";"), note = source.find("// =", declared);
    const size_t lineEnd = source.find('\n', declared);
    // Also taken when either search fails, since npos is the largest value. A note on a later line
    // belongs to another uniform.
    if (note >= lineEnd) return value;
    std::istringstream numbers(source.substr(note + 4, lineEnd - note - 4));
    numbers >> value.x >> value.y >> value.z >> value.w;
    return value;
}

}  // namespace

Shader::Shader(const std::string& name, int quality) {
    Guarded("the shader " + name, [&] {
        const std::string source = Assets::Read("shaders/" + name + ".glsl");
        Link(source, quality);
        ListInputs(source);
    });
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::Link(const std::string& source, int quality) {
    // The line count restarts, so that compile messages refer to the shader's own file.
    const std::string body = Assets::Read("shaders/common.glsl") + "#line 1\n" + source;
    const GLuint program = glCreateProgram();
    std::string complaints;
    char log[2048];
    for (const auto& [kind, stage] : {std::pair{GL_VERTEX_SHADER, "VERTEX"}, {GL_FRAGMENT_SHADER, "FRAGMENT"}}) {
        // One file holds both stages, and the define tells them apart. The version has to come
        // first, and the body is added after formatting so that its braces are not taken for
        // placeholders.
        const std::string text = Format("#version 300 es\n#define {0}\n#define QUALITY {1}\n", stage, quality) + body;
        const char* start = text.c_str();
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &start, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        complaints += log;
        glAttachShader(program, shader);
        // An attached shader is only marked here; it goes when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes the link fail too, so this one test covers both.
    // Throwing before program_ is set leaves it 0 and the inputs empty.
    if (!linked) {
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(complaints + log);
    }
    program_ = program;
}

void Shader::ListInputs(const std::string& source) {
    // glUniform1i below writes to the current program.
    glUseProgram(program_);
    if (const GLuint block = glGetUniformBlockIndex(program_, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program_, block, ViewBinding);
    ModelLocation = glGetUniformLocation(program_, "uModel");
    NormalMatrixLocation = glGetUniformLocation(program_, "uNormalMatrix");
    LightPlacesLocation = glGetUniformLocation(program_, "uLightPlaces");
    LightColorsLocation = glGetUniformLocation(program_, "uLightColors");

    GLint count = 0, units = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64];
        GLint size;
        GLenum type;
        glGetActiveUniform(program_, i, sizeof name, nullptr, &size, &type, name);
        if (name[0] != '_') continue;
        inputs_.push_back({name, type, glGetUniformLocation(program_, name), DefaultOf(source, name), units});
        // Samplers take units in the order listed: a texture, a colour and a texture get 0, 1 and
        // 1, where the colour's is unused.
        if (type == GL_SAMPLER_2D) glUniform1i(inputs_.back().Location, units++);
    }
}

void Shader::Use(const Material& material, Texture& blank) const {
    glUseProgram(program_);
    for (const Input& input : inputs_) {
        const Material::Parameter* given = material.Find(input.Name);
        const float* value = given ? &given->Value.x : &input.Default.x;
        if (input.Type == GL_FLOAT) glUniform1fv(input.Location, 1, value);
        if (input.Type == GL_FLOAT_VEC2) glUniform2fv(input.Location, 1, value);
        if (input.Type == GL_FLOAT_VEC3) glUniform3fv(input.Location, 1, value);
        if (input.Type == GL_FLOAT_VEC4) glUniform4fv(input.Location, 1, value);
        if (input.Type != GL_SAMPLER_2D) continue;
        // Bind() acts on the active unit, so the unit is chosen first.
        glActiveTexture(GL_TEXTURE0 + input.Unit);
        (given && given->Picture ? *given->Picture : blank).Bind();
    }
    // Later binds that choose no unit then reach unit 0, the first sampler's.
    glActiveTexture(GL_TEXTURE0);
}

bool Shader::SelectUnitOf(std::string_view texture) const {
    const Input* input = Find(texture);
    if (input) glActiveTexture(GL_TEXTURE0 + input->Unit);
    return input;
}

const Shader::Input* Shader::Find(std::string_view name) const {
    const auto found = std::ranges::find(inputs_, name, &Input::Name);
    return found == inputs_.end() ? nullptr : &*found;
}
