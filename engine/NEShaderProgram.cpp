/*
 * Builds and destroys OpenGL programs and keeps a copy of each one's uniform values to avoid
 * repeated uploads. Building compiles and attaches the stages, links, then records the input
 * locations in an NEGfxProgram. The upload functions that look up the bound program act on
 * whichever one NEGfxBoundProgram returns, and do nothing when there is none or it lacks the
 * uniform. The held copies match the driver only while uniform changes go through functions that
 * update both.
 */
#include "engine/NEShaderProgram.h"

#include "engine/NEGraphics.h"
#include "engine/NEGraphicsInternal.h"

#include <cstring>

namespace
{

// The name the halt report gives for the program module.
constexpr const char* kSourceFile = "NEShaderProgram.cpp";

// Most shaders a program can have attached (vertex and fragment, with room for one more).
constexpr int kMaxAttachedShaders = 3;

// Stops the program when one of the engine's programs did not link: the driver cannot run
// the shaders everything is drawn with.
void RequireLinked(const NEGfxProgram& program)
{
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
    {
        NEGfxHaltWithMessage(kSourceFile, __LINE__, __func__,
                             "Mesg: the shaders could not be built!!",
                             "The graphics driver cannot build the game's OpenGL shaders.");
    }
}

// Compiles one stage and attaches it; a stage that fails to compile is left out.
void AttachStage(GLuint program, GLenum stage, const char* source)
{
    // The shader's name is not stored: once attached, it can be reached again only through the
    // program, which is how NEGfxDestroyProgram finds it.
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
    {
        glAttachShader(program, shader);
    }
    else
    {
        glDeleteShader(shader);
    }
}

// Compares bits, not numbers: 0.0 and -0.0 count as different and cause an upload, while a NaN
// with the same bits counts as equal.
bool SameFloats(const float* a, const float* b, int count)
{
    return std::memcmp(a, b, sizeof(float) * static_cast<size_t>(count)) == 0;
}

} // namespace

NEGfxProgram NEGfxBuildProgram(const char* vertexSource, const char* fragmentSource)
{
    // Every held uniform value starts at zero, as in a freshly linked program.
    NEGfxProgram program = {};
    program.name = glCreateProgram();
    AttachStage(program.name, GL_VERTEX_SHADER, vertexSource);
    AttachStage(program.name, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations exist only after a successful link, so the lookups below have to follow the link
    // check.
    glLinkProgram(program.name);
    RequireLinked(program);

    // A lookup gives -1 also for an input that is declared but that the linked shaders do not use.
    program.aPosition = glGetAttribLocation(program.name, "aPosition");
    program.aColor = glGetAttribLocation(program.name, "aColor");
    program.aTextureCoordinate = glGetAttribLocation(program.name, "aTextureCoordinate");
    program.uPMatrix = glGetUniformLocation(program.name, "uPMatrix");
    program.uVMatrix = glGetUniformLocation(program.name, "uVMatrix");
    program.uWorldMatrix = glGetUniformLocation(program.name, "uWorldMatrix");
    program.uBlendColor = glGetUniformLocation(program.name, "uBlendColor");
    program.uTransparencyValue = glGetUniformLocation(program.name, "uTransparencyValue");
    program.uTintColor = glGetUniformLocation(program.name, "uTintColor");
    program.uTexture = glGetUniformLocation(program.name, "uTexture");
    program.uTextureOffset = glGetUniformLocation(program.name, "uTextureOffset");
    return program;
}

void NEGfxDestroyProgram(NEGfxProgram& program)
{
    GLuint shaders[kMaxAttachedShaders] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program.name, kMaxAttachedShaders, &count, shaders);
    for (GLsizei i = 0; i < count; ++i)
    {
        // An attached shader is only marked here; OpenGL frees it once deleting the program
        // detaches it.
        glDeleteShader(shaders[i]);
    }
    glDeleteProgram(program.name);
    NEGfxCheckErrors(__LINE__, "Shader::Destroy");
    program = {};
}

// The location and held array must both belong to the program in use, since glUniform4fv writes to
// that one. A negative location returns before held changes.
void NEGfxUploadVec4(GLint location, float* held, const float* value)
{
    if (location < 0 || SameFloats(held, value, 4))
    {
        return;
    }
    std::memcpy(held, value, sizeof(float) * 4);
    glUniform4fv(location, 1, value);
}

void NEGfxUploadWorldMatrix(const float* columnMajor)
{
    NEGfxProgram* program = NEGfxBoundProgram();
    if (program == nullptr || program->uWorldMatrix < 0)
    {
        return;
    }
    // The matrix is recorded but not compared, so each call uploads all 16 floats.
    std::memcpy(program->values.world, columnMajor, sizeof(program->values.world));
    glUniformMatrix4fv(program->uWorldMatrix, 1, GL_FALSE, columnMajor);
}

void NEGfxUploadTextureOffset(float u, float v)
{
    NEGfxProgram* program = NEGfxBoundProgram();
    if (program == nullptr || program->uTextureOffset < 0)
    {
        return;
    }
    float* held = program->values.textureOffset;
    // Held values start at zero, so a first offset of (0, 0) uploads nothing, while (0.5, 0) is
    // stored and sent.
    if (held[0] == u && held[1] == v)
    {
        return;
    }
    held[0] = u;
    held[1] = v;
    glUniform2f(program->uTextureOffset, u, v);
}

void NEGfxUploadSampler(int unit)
{
    NEGfxProgram* program = NEGfxBoundProgram();
    // Unit 0 on a new program is likewise skipped, because samplers start at 0 after linking.
    if (program == nullptr || program->uTexture < 0 || program->values.sampler == unit)
    {
        return;
    }
    program->values.sampler = unit;
    glUniform1i(program->uTexture, unit);
}

// Bind the receiving program first. The offset and sampler are compared with that program's own
// held values, so only those that differ are sent.
void NEGfxUploadValues(const NEGfxUniformValues& values)
{
    NEGfxUploadWorldMatrix(values.world);
    NEGfxSetTintColor(values.tint[0], values.tint[1], values.tint[2], values.tint[3]);
    NEGfxSetBlendColor(values.blend[0], values.blend[1], values.blend[2], values.blend[3]);
    NEGfxSetTransparency(values.transparency);
    NEGfxUploadTextureOffset(values.textureOffset[0], values.textureOffset[1]);
    NEGfxUploadSampler(values.sampler);
}
