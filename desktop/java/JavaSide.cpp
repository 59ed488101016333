#include "desktop/java/JavaSide.h"

#include "desktop/java/JvmOptions.h"
#include "runtime/core/Log.h"
#include "runtime/jni/Jni.h"

#include <clocale>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <future>
#include <locale.h>
#include <string>
#include <utility>
#include <vector>

namespace desktop {
namespace {

constexpr const char* phoneClass = "tidewyn/desktop/Phone";
/// Built beside the game library.
constexpr const char* classesFile = "tidewyn.jar";

/// Takes what the JVM prints, which comes in fragments.
jint JNICALL onJvmOutput(std::FILE*, const char* pattern, std::va_list arguments) {
    thread_local std::string unfinished;
    const std::string fragment = rt::formatList(pattern, arguments);
    unfinished += fragment;
    for (std::size_t end; (end = unfinished.find('\n')) != unfinished.npos; unfinished.erase(0, end + 1)) {
        const std::string line = unfinished.substr(0, end);
        (line.starts_with("WARNING") ? rt::logFault : rt::log)("JVM: %s", line.c_str());
    }
    return static_cast<jint>(fragment.size());
}

void JNICALL onJavaLog(JNIEnv*, jclass, jstring line, jboolean fault) {
    (fault ? rt::logFault : rt::log)("Java: %s", rt::jni::toText(line).c_str());
}

/// The game library that this program is linked with. The Java classes are built beside it.
std::filesystem::path libraryPath() {
    Dl_info library{};
    dladdr(dlsym(RTLD_DEFAULT, "JNI_OnLoad"), &library);
    return library.dli_fname ? std::filesystem::absolute(library.dli_fname) : std::filesystem::path();
}

JNIEnv* createJvm(const std::filesystem::path& classPath) {
    std::string classPathOption = "-Djava.class.path=" + classPath.string();
    std::vector<JavaVMOption> options{{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(onJvmOutput)},
                                      {classPathOption.data()}};
    for (const char* option : jvmOptions) options.push_back({const_cast<char*>(option)});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    // The JVM adopts the user's locale for the whole process, which would put commas into the game's numbers.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    JavaVM* vm = nullptr;
    void* env = nullptr;
    const jint result = JNI_CreateJavaVM(&vm, &env, &arguments);
    std::setlocale(LC_ALL, locale.c_str());
    return result == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    return true;
}

/// Plain JNI, since the library has no VM until its `JNI_OnLoad` has run.
bool loadLibrary(JNIEnv* env, const std::filesystem::path& library) {
    const jclass phone = env->FindClass(phoneClass);
    if (threw(env)) return false;
    const JNINativeMethod log{const_cast<char*>("log"), const_cast<char*>("(Ljava/lang/String;Z)V"),
                              reinterpret_cast<void*>(onJavaLog)};
    env->RegisterNatives(phone, &log, 1);
    if (threw(env)) return false;
    const jmethodID load = env->GetStaticMethodID(phone, "loadLibrary", "(Ljava/lang/String;)V");
    if (threw(env)) return false;

    const std::u16string path = library.u16string();
    env->CallStaticVoidMethod(
        phone, load,
        env->NewString(reinterpret_cast<const jchar*>(path.data()), static_cast<jsize>(path.size())));
    return !threw(env);
}

/// Runs on a thread of its own, which lets go of the JVM when done, so that the game's thread can take it.
bool bootJvm() {
    const std::filesystem::path library = libraryPath();
    JNIEnv* env = createJvm(library.parent_path() / classesFile);
    if (!env) return false;
    const bool loaded = loadLibrary(env, library);
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    vm->DetachCurrentThread();
    return loaded;
}

struct Boot {
    std::shared_future<bool> done;
    std::string locale; ///< The process's, as it was when the boot began.
};

Boot& booting() {
    static Boot boot;
    return boot;
}

} // namespace

void JavaSide::boot() {
    Boot& boot = booting();
    if (boot.done.valid()) return;
    // While it starts, the JVM changes the locale of the whole process, and this thread goes on meanwhile. A
    // window's keyboard takes the user's locale for a moment as it opens and puts back the one it found,
    // which can be the JVM's, so `start` puts back the process's own.
    boot.locale = std::setlocale(LC_ALL, nullptr);
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    uselocale(plain);
    boot.done = std::async(std::launch::async, bootJvm).share();
}

bool JavaSide::start(const Settings& settings) {
    boot();
    Boot& boot = booting();
    const bool booted = boot.done.get();
    if (!boot.locale.empty()) std::setlocale(LC_ALL, std::exchange(boot.locale, {}).c_str());
    uselocale(LC_GLOBAL_LOCALE);
    if (!booted || !rt::jni::env()) {
        rt::log("The Java side could not be started from %s.",
                (libraryPath().parent_path() / classesFile).c_str());
        return false;
    }
    rt::jni::call(phoneClass, "start", settings.dataDir, settings.locale, settings.packageVersion,
                  settings.serverUrl);
    return true;
}

void JavaSide::pump(float seconds) {
    rt::jni::call(phoneClass, "pump", double{seconds});
}

bool JavaSide::exitRequested() {
    return rt::jni::call<bool>(phoneClass, "exitRequested");
}

std::optional<std::string> JavaSide::command(const std::string& line) {
    if (!rt::jni::call<bool>(phoneClass, "command", line)) return std::nullopt;
    return rt::jni::call<std::string>(phoneClass, "lastAnswer");
}

} // namespace desktop
