# Writes OUTPUT, a source file that publishes each of FILES as a resource of TYPE in MODULE.

set(calls "")
foreach(file IN LISTS FILES)
    cmake_path(GET file STEM name)
    file(SIZE ${file} size)
    file(READ ${file} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    string(APPEND calls "    platform::publishResource(module, \"${name}\", \"${TYPE}\", {\"${bytes}\", ${size}});\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"platform/base/modules.h\"
static const platform::Publication embedded(\"${MODULE}\", []([[maybe_unused]] platform::HINSTANCE module) {
${calls}});
")
