#include "display/window/gl_presenter.h"

#include <array>
#include <cassert>
#include <string>

#include "display/screen.h"

namespace bounce {

namespace {

// The quad covers the viewport; the texture coordinate runs from the top-left corner, where
// the surface's first row is. With the viewport exactly the surface's size, each fragment
// centre falls on a texel centre, so nearest sampling copies pixels unchanged.
constexpr const char* kVertexShader = R"(
attribute vec2 corner;
varying vec2 texel;
void main() {
    texel = vec2(corner.x + 1.0, 1.0 - corner.y) * 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
#ifdef GL_ES
precision highp float;
#endif
uniform sampler2D image;
varying vec2 texel;
void main() {
    gl_FragColor = vec4(texture2D(image, texel).rgb, 1.0);
}
)";

constexpr std::array<GLfloat, 8> kCorners{-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};

struct TextureFormat {
    GLint internalFormat;
    GLenum format;
    GLenum type;
};

// XRGB in a little-endian 32-bit word is the byte order B, G, R, X; RGB565 is one 16-bit
// word with red in the top bits, which is GL's 5_6_5 packing.
TextureFormat textureFormat(PixelFormat format) {
    if (format == PixelFormat::Rgb565) {
        return {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    }
    return {GL_RGBA, GL_BGRA, GL_UNSIGNED_BYTE};
}

GLuint compile(QOpenGLFunctions& gl, GLenum kind, const char* source) {
    const GLuint shader = gl.glCreateShader(kind);
    gl.glShaderSource(shader, 1, &source, nullptr);
    gl.glCompileShader(shader);
    GLint compiled = GL_FALSE;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        std::array<char, 512> log{};
        gl.glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        gl.glDeleteShader(shader);
        throw SetUpError(std::string("OpenGL could not compile the drawing program: ") +
                         log.data());
    }
    return shader;
}

}  // namespace

GlPresenter::GlPresenter(QOpenGLFunctions& gl, PixelFormat format, int width, int height)
    : gl_(gl), format_(format), width_(width), height_(height) {
    const GLuint vertex = compile(gl_, GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(gl_, GL_FRAGMENT_SHADER, kFragmentShader);
    program_ = gl_.glCreateProgram();
    gl_.glAttachShader(program_, vertex);
    gl_.glAttachShader(program_, fragment);
    gl_.glLinkProgram(program_);
    gl_.glDeleteShader(vertex);
    gl_.glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    gl_.glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        throw SetUpError("OpenGL could not link the drawing program.");
    }
    cornerAttribute_ = gl_.glGetAttribLocation(program_, "corner");
    // The only texture is on unit 0, for the whole life of the context.
    gl_.glUseProgram(program_);
    gl_.glUniform1i(gl_.glGetUniformLocation(program_, "image"), 0);

    const TextureFormat texture = textureFormat(format_);
    gl_.glGenTextures(1, &texture_);
    gl_.glBindTexture(GL_TEXTURE_2D, texture_);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, texture.internalFormat, width_, height_, 0, texture.format,
                     texture.type, nullptr);
    if (gl_.glGetError() != GL_NO_ERROR) {
        throw SetUpError("OpenGL could not make a texture of " + std::to_string(width_) + " x " +
                         std::to_string(height_) + " pixels for the drawing surface.");
    }

    // Dithering would change pixel values on a 16-bit display; nothing here blends.
    gl_.glDisable(GL_DITHER);
    gl_.glDisable(GL_BLEND);
    gl_.glDisable(GL_DEPTH_TEST);
    gl_.glDisable(GL_SCISSOR_TEST);
    gl_.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void GlPresenter::clear(QSize framebuffer) {
    gl_.glViewport(0, 0, framebuffer.width(), framebuffer.height());
    gl_.glClear(GL_COLOR_BUFFER_BIT);
}

void GlPresenter::upload(const Surface& surface) {
    const TextureFormat texture = textureFormat(format_);
    // Rows are packed without padding at the surface's pitch, which need not be a multiple
    // of four bytes for 16-bit surfaces of odd width.
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.glPixelStorei(GL_UNPACK_ROW_LENGTH, surface.pitch() / bytesPerPixel(surface.format()));
    gl_.glBindTexture(GL_TEXTURE_2D, texture_);
    gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, texture.format, texture.type,
                        surface.scanline(0));
}

void GlPresenter::draw(const Surface& surface, QSize framebuffer) {
    // A surface of another size or format than the texture's would be a wiring mistake of
    // the screen; in a release build showing nothing is safer than reading past the surface.
    assert(surface.width() == width_ && surface.height() == height_ && surface.format() == format_);
    if (surface.width() != width_ || surface.height() != height_ || surface.format() != format_) {
        return;
    }
    clear(framebuffer);
    upload(surface);
    // The viewport's origin is the framebuffer's bottom-left corner; the surface belongs at
    // the top-left one.
    gl_.glViewport(0, framebuffer.height() - height_, width_, height_);
    gl_.glUseProgram(program_);
    gl_.glActiveTexture(GL_TEXTURE0);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl_.glEnableVertexAttribArray(static_cast<GLuint>(cornerAttribute_));
    gl_.glVertexAttribPointer(static_cast<GLuint>(cornerAttribute_), 2, GL_FLOAT, GL_FALSE, 0,
                              kCorners.data());
    gl_.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace bounce
