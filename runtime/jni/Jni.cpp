/*
 * Bridges native code to Java on top of one process-wide VM pointer. setVM has to store it before
 * env gives anything but null, and the strings, local frames and static methods here all take the
 * calling thread's environment from env. StaticMethod resolves its class and method once, on
 * construction, and invoke calls through what was found. Exceptions raised by lookups, string
 * conversions and calls are cleared before control returns, since JNI forbids most calls while one
 * is pending.
 */
#include "runtime/jni/Jni.h"

#include "runtime/core/Log.h"
#include "runtime/jni/Utf16.h"

#include <atomic>

namespace rt::jni {
namespace {

constexpr jint frameCapacity = 16;

// Atomic, so that env may read it on one thread while setVM writes it on another.
std::atomic<JavaVM*> javaVM = nullptr;

/// Returns whether there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

} // namespace

void setVM(JavaVM* vm) {
    javaVM = vm;
}

JNIEnv* env() {
    JavaVM* vm = javaVM;
    if (!vm) return nullptr;
    void* found = nullptr;
    if (vm->GetEnv(&found, JNI_VERSION_1_4) == JNI_EDETACHED) vm->AttachCurrentThread(&found, nullptr);
    return static_cast<JNIEnv*>(found);
}

std::string toText(jstring string) {
    JNIEnv* java = env();
    if (!java || !string) return {};
    const jsize length = java->GetStringLength(string);
    std::u16string units(length, u'\0');
    // Copies into our own buffer, so no characters have to be released afterwards.
    java->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(units.data()));
    return clearException(java) ? std::string() : toUtf8(units);
}

jstring newString(const char* text) {
    JNIEnv* java = env();
    if (!java || !text) return nullptr;
    const std::u16string units = toUtf16(text);
    const jstring string =
        java->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    clearException(java);
    return string;
}

LocalFrame::LocalFrame() : env_(env()) {
    if (!env_ || env_->PushLocalFrame(frameCapacity) == JNI_OK) return;
    // No frame was pushed; the null `env_` keeps the destructor from popping somebody else's.
    clearException(env_);
    env_ = nullptr;
}

LocalFrame::~LocalFrame() {
    if (env_) env_->PopLocalFrame(nullptr);
}

StaticMethod::StaticMethod(const char* className, const char* name, const std::string& signature)
    : env_(env()), name_(name) {
    if (!env_) return;
    class_ = env_->FindClass(className);
    // The method lookup must not run with an exception pending. Returning here leaves `method_`
    // null, which invoke answers with zero.
    if (clearException(env_)) return;
    method_ = env_->GetStaticMethodID(class_, name, signature.c_str());
    clearException(env_);
}

StaticMethod::~StaticMethod() {
    if (class_) env_->DeleteLocalRef(class_);
}

jvalue StaticMethod::invoke(char returnType, const jvalue* arguments) const {
    // Zeroing the 64-bit member clears the whole union, so it reads as false, 0 or null through
    // the other members too.
    constexpr jvalue zero{.j = 0};
    if (!method_) return zero;

    jvalue result = zero;
    switch (returnType) {
    case 'V': env_->CallStaticVoidMethodA(class_, method_, arguments); break;
    case 'Z': result.z = env_->CallStaticBooleanMethodA(class_, method_, arguments); break;
    case 'B': result.b = env_->CallStaticByteMethodA(class_, method_, arguments); break;
    case 'C': result.c = env_->CallStaticCharMethodA(class_, method_, arguments); break;
    case 'S': result.s = env_->CallStaticShortMethodA(class_, method_, arguments); break;
    case 'I': result.i = env_->CallStaticIntMethodA(class_, method_, arguments); break;
    case 'J': result.j = env_->CallStaticLongMethodA(class_, method_, arguments); break;
    case 'F': result.f = env_->CallStaticFloatMethodA(class_, method_, arguments); break;
    case 'D': result.d = env_->CallStaticDoubleMethodA(class_, method_, arguments); break;
    case 'L': result.l = env_->CallStaticObjectMethodA(class_, method_, arguments); break;
    }
    if (!env_->ExceptionCheck()) return result;

    env_->ExceptionDescribe(); // Clears it too.
    log("The Java method %s threw an exception.", name_);
    return zero;
}

} // namespace rt::jni
