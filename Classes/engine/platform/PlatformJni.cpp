/*
 * Finds static Java methods by name and signature, calls them, and turns the raw result into a
 * JValue that callers can read without handling the JNI union. The string and boolean variants
 * prepare the arguments and go through callJavaMethod(), whose result passes through widen(). A
 * missing method gives an empty JValue there, whereas findJavaMethod() logs it.
 */
#include "engine/platform/PlatformJni.h"

#include "engine/util/StringUtil.h"
#include "runtime/core/Log.h"

#include <vector>

namespace Platform {
namespace {

constexpr const char* textType = "string";

const char* orVoid(const char* returnType) {
    // The result is not empty, which widen() relies on when it reads the first letter.
    return returnType && *returnType ? returnType : "V";
}

JValue widen(const std::string& type, jvalue raw) {
    JValue value;
    switch (type.front()) {
    case 'V': value.type = "V"; break;
    case 'Z': value.set("Z", raw.z ? 1.0 : 0.0); break;
    case 'B': value.set(type, raw.b); break;
    case 'C': value.set(raw.c & 0xff); break;
    case 'S': value.set("S", raw.s); break;
    case 'I': value.set(raw.i); break;
    case 'J': value.set("J", static_cast<std::int32_t>(raw.j)); break;
    case 'F': value.set("F", raw.f); break;
    case 'D': value.set("D", raw.d); break;
    case 'L':
        if (type == rt::jni::stringType) {
            // The text is copied out first, because the reference is deleted on the next line.
            // Other objects keep theirs and leave the deletion to the caller.
            value.set(static_cast<jstring>(raw.l));
            getJNIEnv()->DeleteLocalRef(raw.l);
        } else {
            value.set(type, raw.l);
        }
        break;
    }
    return value;
}

} // namespace

void JValue::clear() {
    number = 0;
    object = nullptr;
    text.clear();
}

void JValue::set(const std::string& numberType, double value) {
    clear();
    type = numberType;
    number = value;
}

void JValue::set(const std::string& objectType, jobject value) {
    set(objectType, static_cast<double>(reinterpret_cast<std::uintptr_t>(value)));
    // Assigned last, since the call above clears it. That call also puts the address into number,
    // so toBool() is false for a null object.
    object = value;
}

void JValue::set(int value) {
    set("I", value);
}

void JValue::set(const char* value) {
    set(textType, 0.0);
    if (value) text = value;
}

void JValue::set(jstring value) {
    set(Platform::toString(value).c_str());
}

std::string JValue::toString() const {
    // An empty type comes from a call that found no method, and reads as an empty text.
    if (type.empty() || type == textType) return text;
    if (type == "Z") return toBool() ? "true" : "false";
    if (type == rt::jni::stringType) return Platform::toString(static_cast<jstring>(object));
    return util::stringWithNumber(number);
}

JNIEnv* getJNIEnv() {
    return rt::jni::env();
}

std::string toString(jstring string) {
    return rt::jni::toText(string);
}

void findJavaMethod(const char* className, const char* method, const char* signature,
                    const std::function<void(const rt::jni::StaticMethod&)>& use) {
    const rt::jni::StaticMethod found(className, method, signature);
    if (!found)
        rt::log("Platform::findJavaMethod(%s,%s,%s) not found.", className, method, signature);
    else if (use)
        use(found);
}

JValue callJavaMethod(const char* className, const char* method, const char* signature,
                      const jvalue* arguments, const char* returnType) {
    const rt::jni::StaticMethod found(className, method, signature);
    if (!found) return {};
    const char* type = orVoid(returnType);
    // The first letter of the return type decides which member of the raw union is read, so
    // returnType has to agree with the end of signature.
    return widen(type, found.invoke(*type, arguments));
}

JValue callJavaMethodWithStrings(const char* className, const char* method, int count,
                                 const char* const* values, const char* returnType) {
    std::string signature = "(";
    std::vector<jvalue> arguments;
    // Two values and no return type give "(Ljava/lang/String;Ljava/lang/String;)V"; a null array
    // gives "()V".
    for (int i = 0; values && i < count; ++i) {
        signature += rt::jni::stringType;
        arguments.push_back(rt::jni::toValue(values[i]));
    }
    signature.append(")").append(orVoid(returnType));

    JValue result = callJavaMethod(className, method, signature.c_str(), arguments.data(), returnType);
    // Local references otherwise last until control returns to Java, so a long native loop would
    // pile them up without this.
    for (const jvalue& argument : arguments)
        if (argument.l) getJNIEnv()->DeleteLocalRef(argument.l);
    return result;
}

JValue callJavaMethodWithBool(const char* className, const char* method, bool value, const char* returnType) {
    const jvalue argument = rt::jni::toValue(value);
    return callJavaMethod(className, method, "(Z)V", &argument, returnType);
}

} // namespace Platform
