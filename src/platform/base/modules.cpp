/*
 * Keeps one table of modules for the life of the process and answers lookups of entry points,
 * resources and strings from it. Loading a library runs its static Publication objects, which only
 * queue their fill functions. The first lookup in a module runs that queue, and the fills store
 * the contents through the publish functions. A handle is a place in the table plus a fixed start,
 * so modules are not taken out again.
 */
#include "platform/base/modules.h"

#include <dlfcn.h>

#include <deque>
#include <map>
#include <utility>

#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace platform {
namespace {

constexpr WORD kFirstHandle = 32;
constexpr std::string_view kStringType = "STRING";

struct Module {
    std::string name;
    std::vector<std::function<void(HINSTANCE)>> unfilled;
    std::map<std::string, FARPROC> entryPoints;
    std::map<std::string, std::map<std::string, std::string>> resources;  // by type, then by name
};

// Made on first use, since libraries publish while the program is still being loaded.
std::deque<Module>& modules() {
    // A deque, because push_back leaves its elements where they are: a Module reference held
    // during a fill stays good when that fill publishes another module.
    static std::deque<Module> all;
    return all;
}

Module* moduleOf(HINSTANCE handle) {
    // The module at place 2 has handle 34. An index below kFirstHandle gives a negative
    // difference, which the cast makes huge, so the one comparison below refuses it as well.
    const auto place = static_cast<std::size_t>(handle.index - kFirstHandle);
    return place < modules().size() ? &modules()[place] : nullptr;
}

const Module& contentsOf(HINSTANCE handle) {
    static const Module nothing;
    Module* module = moduleOf(handle);
    if (!module) return nothing;
    // The queue is emptied before the first fill runs, so a fill that looks into its own module
    // does not start them all again.
    for (const auto& fill : std::exchange(module->unfilled, {})) fill(handle);
    return *module;
}

HINSTANCE published(std::string_view name) {
    for (std::size_t place = 0; place < modules().size(); ++place)
        if (equalIgnoringCase(modules()[place].name, name)) return HINSTANCE::from(kFirstHandle + place);
    return {};
}

template <class Value>
const Value* lookUp(const std::map<std::string, Value>& table, std::string_view name) {
    // The publish functions store their keys in upper case; without the same change here a name in
    // small letters would not be found.
    const auto found = table.find(upperCase(name));
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

HINSTANCE LoadLibrary(std::string_view name) {
    // "C:\APP\Ledger.DLL" becomes "Ledger", looked for as libLedger.so in any letter case.
    const std::string bare(withoutExtension(fileName(name)));
    if (const HINSTANCE module = published(bare)) return module;

    const std::string path = resolvePath(joinPath(libraryFolder(), "lib" + bare + ".so"));
    // dlopen runs the library's static constructors, so its Publications are in the table before
    // publishModule looks. They must use this bare name: under another, publishModule would add an
    // empty module and return that.
    return dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL) ? publishModule(bare) : HINSTANCE{};
}

FARPROC GetProcAddress(HINSTANCE module, std::string_view name) {
    const FARPROC* address = lookUp(contentsOf(module).entryPoints, name);
    return address ? *address : nullptr;
}

std::optional<std::string_view> FindResource(HINSTANCE module, std::string_view name, std::string_view type) {
    const auto* ofType = lookUp(contentsOf(module).resources, type);
    const std::string* bytes = ofType ? lookUp(*ofType, name) : nullptr;
    if (!bytes) return std::nullopt;
    return *bytes;
}

std::optional<std::string_view> FindResource(HINSTANCE module, int number, std::string_view type) {
    return FindResource(module, std::to_string(number), type);
}

std::vector<std::string> resourceNames(HINSTANCE module, std::string_view type) {
    std::vector<std::string> names;
    if (const auto* ofType = lookUp(contentsOf(module).resources, type))
        for (const auto& [name, bytes] : *ofType) names.push_back(name);
    return names;
}

std::string LoadString(HINSTANCE module, int number) {
    return std::string(FindResource(module, number, kStringType).value_or(""));
}

HINSTANCE publishModule(std::string_view name) {
    // A name published again, even in another letter case, gets the handle it had, so several
    // Publications can add to one module.
    if (!published(name)) modules().push_back({.name = std::string(name)});
    return published(name);
}

void publishEntryPoint(HINSTANCE module, std::string_view name, FARPROC address) {
    if (Module* found = moduleOf(module)) found->entryPoints[upperCase(name)] = address;
}

void publishResource(HINSTANCE module, std::string_view name, std::string_view type, std::string bytes) {
    // An unknown handle is ignored, and a second resource of the same type and name replaces the
    // first.
    if (Module* found = moduleOf(module)) found->resources[upperCase(type)][upperCase(name)] = std::move(bytes);
}

void publishString(HINSTANCE module, int number, std::string_view text) {
    publishResource(module, std::to_string(number), kStringType, std::string(text));
}

Publication::Publication(std::string_view module, std::function<void(HINSTANCE)> fill) {
    moduleOf(publishModule(module))->unfilled.push_back(std::move(fill));
}

}  // namespace platform
