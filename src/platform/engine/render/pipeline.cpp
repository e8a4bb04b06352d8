/*
 * Draws batches of textured quads with OpenGL ES 2. The constructor links one program per shading
 * and uploads a fixed index buffer, so it needs a current context. After that `begin` sets the
 * projection, blending and bindings, and `draw` picks a program and points the attributes straight
 * at the caller's quads. Call `begin` again before drawing if other code has changed that state.
 */
#include "platform/engine/render/pipeline.h"

#include <GLES2/gl2.h>

#include <vector>

#include "platform/engine/base/log.h"

namespace engine {
namespace {

// Both programs bind their inputs to these numbers, so one set of enabled arrays serves either.
enum Attribute : GLuint { positionAttribute, colorAttribute, texelAttribute };

constexpr int indicesPerQuad = 6;

constexpr const char* vertexShader = R"(
  attribute vec2 a_position;
  attribute vec4 a_color;
  attribute vec2 a_texCoord;
  uniform vec4 u_projection;  // scale, then shift
  varying lowp vec4 v_color;
  varying vec2 v_texCoord;
  void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
  })";

/// Medium precision cannot tell the texels of a large sheet apart.
constexpr const char* fragmentPreamble = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D u_texture;
  varying lowp vec4 v_color;
  varying vec2 v_texCoord;)";

// Texel and tint are both premultiplied, and so is their product, as the blending in `begin`
// expects.
constexpr const char* tintedShader = R"(
  void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

// The weights add up to 1, so white stays white and the gray of a premultiplied texel never
// exceeds its alpha.
constexpr const char* grayShader = R"(
  void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
  })";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The program keeps an attached shader alive, so this only lets it go together with the program.
  glDeleteShader(shader);
}

GLuint linkProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {vertexShader});
  attachShader(program, GL_FRAGMENT_SHADER, {fragmentPreamble, fragmentShader});
  // Bindings take effect at the next link, so they must come before it.
  glBindAttribLocation(program, positionAttribute, "a_position");
  glBindAttribLocation(program, colorAttribute, "a_color");
  glBindAttribLocation(program, texelAttribute, "a_texCoord");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[512] = "no GL context";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    logLine("cannot link a shader program: {}", reason);
  }
  return program;
}

GLuint makeIndexBuffer() {
  std::vector<GLushort> indices(Pipeline::maxQuads * indicesPerQuad);
  GLushort* index = indices.data();
  for (std::size_t quad = 0; quad < Pipeline::maxQuads; ++quad) {
    // Corners count in the order of `Quad`'s members. The second quad gets 4, 5, 6, 6, 5, 7, and
    // the last one reaches 16383 * 4 + 3 = 65535, the highest 16-bit index.
    for (const int corner : {0, 1, 2, 2, 1, 3}) *index++ = static_cast<GLushort>(quad * 4 + corner);
  }
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
               GL_STATIC_DRAW);
  return buffer;
}

}  // namespace

Pipeline::Pipeline() : programs_{linkProgram(tintedShader), linkProgram(grayShader)}, indices_(makeIndexBuffer()) {}

void Pipeline::begin(const Affine& worldToClip) const {
  for (const GLuint program : programs_) {
    glUseProgram(program);
    // Uniforms belong to a program, hence the loop. Only scale and shift are passed on, so a
    // rotation or skew in `worldToClip` has no effect.
    glUniform4f(glGetUniformLocation(program, "u_projection"), worldToClip.a, worldToClip.d, worldToClip.tx,
                worldToClip.ty);
  }
  for (const GLuint attribute : {positionAttribute, colorAttribute, texelAttribute}) {
    glEnableVertexAttribArray(attribute);
  }
  // With no array buffer bound, the attribute pointers in `draw` are taken as addresses in the
  // program's own memory.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Pipeline::draw(std::span<const Quad> quads, unsigned texture, Shading shading) const {
  static_assert(sizeof(Quad) == 4 * sizeof(Vertex));
  // The batch must hold at least one quad, as `front` needs one, and at most `maxQuads`, where the
  // index buffer ends.
  const Vertex& first = quads.front().bottomLeft;
  glUseProgram(programs_[static_cast<std::size_t>(shading)]);
  glBindTexture(GL_TEXTURE_2D, texture);
  glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
  glVertexAttribPointer(colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
  glVertexAttribPointer(texelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size()) * indicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
