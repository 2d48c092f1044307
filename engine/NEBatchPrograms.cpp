#include "engine/NEBatchPrograms.h"

namespace
{
// Every batch program places pre-transformed corners with the camera's projection and view.
const char* const kBatchVertexSource = R"(#version 110
uniform mat4 uPMatrix;
uniform mat4 uVMatrix;
attribute vec2 aPosition;
attribute vec2 aTextureCoordinate;
attribute vec4 aColor;
varying vec2 vTextureCoordinate;
varying vec4 vColor;
void main()
{
    vTextureCoordinate = aTextureCoordinate;
    vColor = aColor;
    gl_Position = uPMatrix * uVMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

// Textures repeat, so the coordinates need no wrapping of their own here.
const char* const kPlainFragmentSource = R"(#version 110
uniform sampler2D uTexture;
varying vec2 vTextureCoordinate;
void main()
{
    gl_FragColor = texture2D(uTexture, vTextureCoordinate);
}
)";

// vColor holds the tint, its opacity times the transparency.
const char* const kTintedFragmentSource = R"(#version 110
uniform sampler2D uTexture;
varying vec2 vTextureCoordinate;
varying vec4 vColor;
void main()
{
    gl_FragColor = texture2D(uTexture, vTextureCoordinate) * vColor;
}
)";

const char* const kMixedFragmentSource = R"(#version 110
uniform sampler2D uTexture;
uniform vec4 uBlendColor;
varying vec2 vTextureCoordinate;
varying vec4 vColor;
void main()
{
    vec4 s = texture2D(uTexture, vTextureCoordinate);
    vec3 mixed = s.rgb * (1.0 - uBlendColor.w) + uBlendColor.rgb * uBlendColor.w;
    gl_FragColor = vec4(mixed, s.w) * vColor;
}
)";

} // namespace

void NEGfxBuildBatchPrograms(NEGfxProgram* programs)
{
    const char* const fragments[kNEBatchProgramCount] = {
        kPlainFragmentSource, kTintedFragmentSource, kMixedFragmentSource};
    for (int i = 0; i < kNEBatchProgramCount; ++i)
    {
        programs[i] = NEGfxBuildProgram(kBatchVertexSource, fragments[i]);
        glUseProgram(programs[i].name);
        glUniform1i(programs[i].uTexture, 0);
    }
}
