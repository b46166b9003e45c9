# A few of JUCE's sources are compiled from a copy in the build tree with a fix of ours
# applied. The copy is made at configure time from the installed JUCE, so nothing of JUCE
# is committed; only our patches are, in cmake/juce-patches.
#
#   whirlane_patch_juce_module(<module> PATCHES <patch>... TARGETS <target>...)
#
# copies the JUCE module folder <module> (whole, so its relative includes find the patched
# files), applies each patch (paths relative to the modules folder, as `diff -u` writes
# them from there), and has each listed JUCE target compile its sources of that module
# from the copy. Sets <module>_PATCHED_DIR to the copy. A patch that no longer applies
# exactly, as after a JUCE update, stops the configure.
function(whirlane_patch_juce_module module)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PATCHES;TARGETS")
    find_program(WHIRLANE_PATCH_PROGRAM patch REQUIRED)

    get_target_property(modules_dir juce::${module} INTERFACE_JUCE_MODULE_PATH)
    set(original "${modules_dir}/${module}")
    set(copy_root "${CMAKE_BINARY_DIR}/juce-patched")
    set(copy "${copy_root}/${module}")

    # The copy is remade only when JUCE's module or a patch changed, so a re-run of
    # CMake does not rebuild what was compiled from it.
    file(GLOB_RECURSE module_files LIST_DIRECTORIES FALSE RELATIVE "${original}" "${original}/*")
    list(SORT module_files)
    set(fingerprint "")
    foreach(file IN LISTS module_files)
        file(SHA256 "${original}/${file}" hash)
        string(APPEND fingerprint "${file} ${hash}\n")
    endforeach()
    foreach(patch IN LISTS arg_PATCHES)
        file(SHA256 "${patch}" hash)
        string(APPEND fingerprint "${patch} ${hash}\n")
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_PATCHES})

    set(stamp "${copy}.stamp")
    if(EXISTS "${stamp}" AND EXISTS "${copy}")
        file(READ "${stamp}" previous)
    endif()
    if(NOT previous STREQUAL fingerprint)
        file(REMOVE_RECURSE "${copy}" "${stamp}")
        file(COPY "${original}" DESTINATION "${copy_root}")
        foreach(patch IN LISTS arg_PATCHES)
            execute_process(
                COMMAND "${WHIRLANE_PATCH_PROGRAM}" -p0 --batch --forward --fuzz=0 --no-backup-if-mismatch
                        --reject-file=- -d "${copy_root}" -i "${patch}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
            if(NOT result EQUAL 0)
                file(REMOVE_RECURSE "${copy}")
                message(FATAL_ERROR "JUCE's ${module} no longer matches ${patch}:\n${output}"
                                    "Update the patch for this JUCE version.")
            endif()
        endforeach()
        file(WRITE "${stamp}" "${fingerprint}")
    endif()

    foreach(target IN LISTS arg_TARGETS)
        get_target_property(sources ${target} INTERFACE_SOURCES)
        string(REPLACE "${original}/" "${copy}/" patched_sources "${sources}")
        if(patched_sources STREQUAL sources)
            message(FATAL_ERROR "${target} compiles nothing of ${module}, so the patches would not reach it.")
        endif()
        set_property(TARGET ${target} PROPERTY INTERFACE_SOURCES "${patched_sources}")
    endforeach()
    set(${module}_PATCHED_DIR "${copy}" PARENT_SCOPE)
endfunction()
