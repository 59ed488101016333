#pragma once

#include <jni.h>

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

/// Calls static Java methods: `jni::call<bool>("com/example/Store", "IsOpen", country, 3)`.
///
/// A missing VM, class or method is harmless, and an exception is logged and cleared. The native loop never
/// returns to Java, which would free the local references, so everything here frees its own.
namespace rt::jni {

void setVM(JavaVM* vm);
/// The calling thread's environment, attaching the thread if need be; null without a VM.
JNIEnv* env();

/// Proper UTF-8, which the VM's own conversion is not. A null string reads as empty.
std::string toText(jstring string);
/// A new local reference, or null for a null text. Bytes that are not UTF-8 become U+FFFD.
jstring newString(const char* text);

/// Frees the local references that are made while it lives.
class LocalFrame final {
public:
    LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame();

private:
    JNIEnv* env_;
};

inline jvalue toValue(bool value) {
    return {.z = value};
}
inline jvalue toValue(std::int32_t value) {
    return {.i = value};
}
inline jvalue toValue(std::uint32_t value) {
    return {.i = static_cast<jint>(value)};
}
inline jvalue toValue(std::int64_t value) {
    return {.j = value};
}
inline jvalue toValue(double value) {
    return {.d = value};
}
inline jvalue toValue(const char* text) {
    return {.l = newString(text)};
}
inline jvalue toValue(const std::string& text) {
    return toValue(text.c_str());
}

inline constexpr const char* stringType = "Ljava/lang/String;";

template <class T>
constexpr const char* typeOf() {
    if constexpr (std::is_void_v<T>)
        return "V";
    else if constexpr (std::is_same_v<T, bool>)
        return "Z";
    else if constexpr (std::is_same_v<T, double>)
        return "D";
    else if constexpr (std::is_integral_v<T>)
        return sizeof(T) == sizeof(jlong) ? "J" : "I";
    else
        return stringType;
}

template <class Result, class... Args>
std::string signatureOf() {
    std::string signature = "(";
    ((signature += typeOf<Args>()), ...);
    return (signature += ')') += typeOf<Result>();
}

/// A static method, looked up by its exact signature. It belongs to the thread that made it.
class StaticMethod final {
public:
    StaticMethod(const char* className, const char* name, const std::string& signature);
    StaticMethod(const StaticMethod&) = delete;
    ~StaticMethod();

    explicit operator bool() const { return method_ != nullptr; }

    /// `returnType` is the type's JNI letter. Gives zero when the method is missing or throws; an object
    /// comes back as a local reference of the caller's.
    jvalue invoke(char returnType, const jvalue* arguments) const;

    template <class Result = void, class... Args>
    Result call(const Args&... args) const {
        const LocalFrame frame;
        const std::array<jvalue, sizeof...(Args)> values{toValue(args)...};
        [[maybe_unused]] const jvalue result = invoke(*typeOf<Result>(), values.data());
        if constexpr (std::is_same_v<Result, bool>)
            return result.z;
        else if constexpr (std::is_same_v<Result, std::int32_t>)
            return result.i;
        else if constexpr (std::is_same_v<Result, std::string>)
            return toText(static_cast<jstring>(result.l));
        else
            static_assert(std::is_void_v<Result>);
    }

private:
    JNIEnv* env_;
    const char* name_;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

/// Finds the method whose signature the types spell, and calls it.
template <class Result = void, class... Args>
Result call(const char* className, const char* name, const Args&... args) {
    return StaticMethod(className, name, signatureOf<Result, Args...>()).template call<Result>(args...);
}

} // namespace rt::jni
