/*
 * Greys nodes by swapping their shader program, and gives the old one back. The `PreviousProgram`
 * attached to a node is both the mark that it is grey and the memory of what to restore, so
 * `setGray` and `resume` need no other state. The variants for children apply the same two
 * functions to each node of a tree.
 */
#include "engine/util/GrayHelper.h"

#include "runtime/core/Log.h"
#include "runtime/render/Gpu.h"
#include "runtime/render/Program.h"
#include "runtime/scene/Node.h"

namespace GrayHelper {
namespace {

constexpr const char* programKey = "grayShader";

/// Attached to a node for as long as it is grey.
struct PreviousProgram final : rt::Object {
    explicit PreviousProgram(rt::Program* program) : program(program) {}
    rt::Ref<rt::Program> program;
};

void applyToTree(rt::Node* node, void (*apply)(rt::Node*)) {
    if (!node) return;
    apply(node);
    for (rt::Node* child : node->children()) applyToTree(child, apply);
}

} // namespace

rt::Program* getGrayShaderProgram() {
    auto& cache = rt::ProgramCache::shared();
    if (rt::Program* cached = cache.find(programKey)) return cached;
    rt::Program* program = rt::Program::fromFiles("shaders/common.vsh", "shaders/gray.fsh");
    // A driver may link a program that it cannot run, and say so only here.
    if (const unsigned error = rt::gpu::takeError())
        rt::log("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, "getGrayShaderProgram", __LINE__);
    // A failed build is not cached, so the next call tries again.
    if (program) cache.add(programKey, program);
    return program;
}

void setGray(rt::Node* node) {
    // Without this check a second greying would record the grey program as the previous one, and
    // `resume` would leave the node grey.
    if (!node || node->attachments().get<PreviousProgram>()) return;
    rt::Program* gray = getGrayShaderProgram();
    if (!gray) return;
    node->attachments().set(rt::make<PreviousProgram>(node->program()));
    node->setProgram(gray);
}

void resume(rt::Node* node) {
    const PreviousProgram* previous = node ? node->attachments().get<PreviousProgram>() : nullptr;
    if (!previous) return;
    // Before the attachment is cleared, since `previous` points into it. There is one mark per
    // node and no count, so a single `resume` undoes any number of greyings.
    node->setProgram(previous->program);
    node->attachments().set<PreviousProgram>(nullptr);
}

void setGrayWithChildren(rt::Node* node) {
    applyToTree(node, setGray);
}

void resumeWithChildren(rt::Node* node) {
    applyToTree(node, resume);
}

} // namespace GrayHelper
