/*
 * Passes the Java VM to `rt::jni` at library load and reports JNI 1.4.
 */
#include "runtime/jni/Jni.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    rt::jni::setVM(vm);
    return JNI_VERSION_1_4;
}
