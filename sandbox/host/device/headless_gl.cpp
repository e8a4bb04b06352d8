#include "sandbox/host/device/headless_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/engine/base/log.h"
#include "platform/engine/render/renderer.h"

// Once the GL driver is loaded, the main thread can hold a dynamic TLS entry whose bounds are garbage, and the leak
// check at exit then crashes while scanning it. Dynamic TLS is left out of the scan: only the driver keeps anything
// there.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace sandbox {
namespace {

EGLConfig chooseConfig(EGLDisplay display) {
  // clang-format off
  constexpr EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                               EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
  // clang-format on
  EGLConfig config = nullptr;
  EGLint count = 0;
  eglChooseConfig(display, wanted, &config, 1, &count);
  return count > 0 ? config : nullptr;
}

}  // namespace

HeadlessGl::HeadlessGl(engine::Size frameSize)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    const EGLConfig config = chooseConfig(display_);
    const EGLint extent[] = {EGL_WIDTH, static_cast<EGLint>(frameSize.width), EGL_HEIGHT,
                             static_cast<EGLint>(frameSize.height), EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, extent);
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    ok_ = surface_ && context_ && eglMakeCurrent(display_, surface_, surface_, context_);
  }
  if (!ok_) engine::logLine("cannot make a GL context without a display: EGL error {:#x}", eglGetError());
}

// The display stays initialised: terminating it unloads the driver, whose own allocations then look like leaks.
HeadlessGl::~HeadlessGl() {
  engine::renderer().forgetContext();
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display_, context_);
  if (surface_) eglDestroySurface(display_, surface_);
}

}  // namespace sandbox
