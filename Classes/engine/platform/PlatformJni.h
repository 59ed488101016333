#pragma once

#include "runtime/jni/Jni.h"

#include <functional>
#include <string>

/// How the library calls Java. A method is found at the moment of the call, and a missing one is no error.
namespace Platform {

/// What a Java method returned. Every number and boolean is widened to `number`.
struct JValue {
    std::string type; ///< The JNI type; "string" for converted text; empty when nothing was called.
    double number = 0;
    jobject object = nullptr; ///< A local reference, which the caller deletes.
    std::string text;

    void clear();
    void set(const std::string& numberType, double value);
    void set(const std::string& objectType, jobject value);
    void set(int value);
    void set(const char* value);
    void set(jstring value);

    bool toBool() const { return number != 0; }
    std::string toString() const;
};

JNIEnv* getJNIEnv();
std::string toString(jstring string);

/// Hands the method to `use`, or logs that it is missing.
void findJavaMethod(const char* className, const char* method, const char* signature,
                    const std::function<void(const rt::jni::StaticMethod&)>& use);

/// A null or empty return type means void.
JValue callJavaMethod(const char* className, const char* method, const char* signature,
                      const jvalue* arguments, const char* returnType);
JValue callJavaMethodWithStrings(const char* className, const char* method, int count,
                                 const char* const* values, const char* returnType = nullptr);
JValue callJavaMethodWithBool(const char* className, const char* method, bool value,
                              const char* returnType = nullptr);

/// Calls the method whose signature the types spell, or logs that it is missing and gives an empty result.
template <class Result = void, class... Args>
Result callJava(const char* className, const char* method, const Args&... args) {
    [[maybe_unused]] std::conditional_t<std::is_void_v<Result>, bool, Result> result{};
    const std::string signature = rt::jni::signatureOf<Result, Args...>();
    findJavaMethod(className, method, signature.c_str(), [&](const rt::jni::StaticMethod& found) {
        if constexpr (std::is_void_v<Result>)
            found.call(args...);
        else
            result = found.call<Result>(args...);
    });
    return static_cast<Result>(result);
}

} // namespace Platform
