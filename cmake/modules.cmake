# add_module(<name> FOLDERS <folder>... [EXCEPT <regex>] [USES <module>...] [LIBRARIES <library>...])
#
# Makes a library of every source file below the folders. Components register themselves, so nothing names their
# object files and a static library would drop them: whoever links a module gets all of its objects.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "EXCEPT" "FOLDERS;USES;LIBRARIES")
    list(TRANSFORM module_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${module_FOLDERS})
    if(module_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${module_EXCEPT})
    endif()

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${module_USES})
    if(sources)
        add_library(${name}_objects OBJECT ${sources})
        target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
        target_link_libraries(${name}_objects PUBLIC Boost::headers fmt::fmt glm::glm PRIVATE ${module_LIBRARIES})
        target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
    endif()
endfunction()
