# A few of JUCE's sources are compiled from a copy in the build tree with a fix of ours
# applied. The copy is made at configure time from the installed JUCE, so nothing of JUCE
# is committed; only our patches are, in cmake/juce-patches.
#
#   whirlane_patch_juce_module(<module> PATCHES <patch>... [TARGETS <target>...])
#
# mirrors the JUCE module folder <module> in the build tree (links to JUCE's files, copies
# of the ones the patches touch, so relative includes find the patched files), applies
# each patch (paths relative to the modules folder, as `diff -u` writes them from there),
# and has each listed JUCE target compile its sources of that module from the mirror (none
# where another patched copy includes the patched header relatively).
# Sets <module>_PATCHED_DIR to the mirror. A patch that no longer applies exactly, as after
# a JUCE update, stops the configure. A patched header must be included only relatively,
# from the mirror, never through JUCE's include path.
function(whirlane_patch_juce_module module)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PATCHES;TARGETS")
    find_program(WHIRLANE_PATCH_PROGRAM patch REQUIRED)

    get_target_property(modules_dir juce::${module} INTERFACE_JUCE_MODULE_PATH)
    set(original "${modules_dir}/${module}")
    set(copy_root "${CMAKE_BINARY_DIR}/juce-patched")
    set(copy "${copy_root}/${module}")

    # The mirror is remade only when JUCE's module, a patch or this file changed, so a
    # re-run of CMake does not rebuild what was compiled from it.
    file(GLOB_RECURSE module_files LIST_DIRECTORIES FALSE RELATIVE "${original}" "${original}/*")
    list(SORT module_files)
    set(fingerprint "")
    foreach(file IN LISTS module_files)
        file(SHA256 "${original}/${file}" hash)
        string(APPEND fingerprint "${file} ${hash}\n")
    endforeach()
    foreach(patch IN LISTS arg_PATCHES CMAKE_CURRENT_FUNCTION_LIST_FILE)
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
        set(patched_files "")
        foreach(patch IN LISTS arg_PATCHES)
            file(STRINGS "${patch}" headers REGEX "^\\+\\+\\+ ")
            foreach(header IN LISTS headers)
                string(REGEX REPLACE "^\\+\\+\\+ ([^\t\r]*).*" "\\1" path "${header}")
                list(APPEND patched_files "${path}")
            endforeach()
        endforeach()
        # The files no patch touches are links to JUCE's own: a header reached both from the
        # copy and through JUCE's include path is then one file to `#pragma once`.
        foreach(file IN LISTS module_files)
            get_filename_component(folder "${copy}/${file}" DIRECTORY)
            file(MAKE_DIRECTORY "${folder}")
            if("${module}/${file}" IN_LIST patched_files)
                file(COPY_FILE "${original}/${file}" "${copy}/${file}")
            else()
                file(CREATE_LINK "${original}/${file}" "${copy}/${file}" SYMBOLIC)
            endif()
        endforeach()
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
