// The least that any game costs on this host: its window, GL context and JVM, and three blended layers that
// fill the screen.

#include "desktop/bench/Gauges.h"
#include "desktop/host/GlAttributes.h"
#include "desktop/java/JvmOptions.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

using namespace desktop;
using namespace desktop::bench;

namespace {

// Each layer covers the whole window, so one frame shades width times height pixels three times
// over.
constexpr int layers = 3;
constexpr int frames = 120;

// Each corner runs from 0 to 1 and serves twice: as it stands it is the texture coordinate, and
// doubled less one it is the clip position, so 0 lands at -1 and 1 at 1.
constexpr const char* vertexShader = R"(
attribute vec2 a_corner;
varying vec2 v_texCoord;

void main() {
    v_texCoord = a_corner;
    gl_Position = vec4(a_corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
})";

// Goes on only if the condition holds. `what` completes the printed sentence, and the failing exit
// status makes the bench drop the run's samples.
void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "the floor cannot %s\n", what);
    std::exit(EXIT_FAILURE);
}

SDL_Window* openWindow(int width, int height) {
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "start SDL");
    askForGles2();
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL);
    require(window && SDL_GL_CreateContext(window), "open a window");
    // Without this a swap could wait for the display's refresh, and the samples would show that
    // wait instead of the drawing.
    SDL_GL_SetSwapInterval(0);
    return window;
}

void startJvm() {
    std::vector<JavaVMOption> options;
    for (const char* option : jvmOptions) options.push_back({const_cast<char*>(option)});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    require(JNI_CreateJavaVM(&vm, &env, &arguments) == JNI_OK, "start a JVM");
}

// Compiling and linking are not checked here. A program that did not link makes `glUseProgram`
// raise a GL error, which stays set until `main` reads it at the end.
void useProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, vertexShader), std::pair(GL_FRAGMENT_SHADER, fragmentShader)}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void prepareLayer(int width, int height) {
    std::vector<std::uint32_t> pixels(width * height);
    // The values count up from 0x80000000. On a little-endian host the top byte is the alpha, 0x80
    // or about one half, so what lies beneath a layer shows through.
    std::iota(pixels.begin(), pixels.end(), 0x80000000);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter reads mipmaps. With only level 0 uploaded, the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);

    // Static because GL keeps the pointer and reads the corners at each draw, long after this
    // function has returned.
    static constexpr float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glEnableVertexAttribArray(0);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void drawFrame(SDL_Window* window) {
    SDL_PumpEvents();
    glClear(GL_COLOR_BUFFER_BIT);
    for (int layer = 0; layer < layers; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    // Waits until the GPU is done, so that the time taken around a frame includes its drawing and
    // not just the queueing of it.
    glFinish();
}

} // namespace

int main(int argc, char** argv) {
    require(argc == 3, "run without a width and a height");
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);

    SDL_Window* window = openWindow(width, height);
    startJvm();
    useProgram();
    prepareLayer(width, height);
    // The first frame counts towards the start and is not among the `frame_ms` samples.
    drawFrame(window);
    report("ready_at_ms", nowMs());

    for (int frame = 0; frame < frames; ++frame) {
        const double start = nowMs();
        drawFrame(window);
        report("frame_ms", nowMs() - start);
    }
    report("memory_mib", peakResidentMib());
    require(glGetError() == GL_NO_ERROR, "draw");
}
