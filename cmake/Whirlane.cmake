# Functions the build files share; including this file defines nothing else.

# Our own sources get the strict warning set; JUCE's module sources compiled into the
# same targets keep JUCE's own flags.
function(whirlane_strict_warnings)
    foreach(source IN LISTS ARGN)
        set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS ${WHIRLANE_WARNINGS})
    endforeach()
endfunction()

#   whirlane_juce_module_headers(<interface target> <module>...)
#
# Gives <interface target> what the listed JUCE modules and the modules they depend on
# give their users (include folders, JUCE_MODULE_AVAILABLE_* and JUCE's standard
# definitions) but none of their sources: code compiled against it links with whichever
# compiled JUCE its program has.
function(whirlane_juce_module_headers target)
    set(pending ${ARGN})
    set(seen "")
    while(pending)
        list(POP_FRONT pending module)
        if(NOT TARGET ${module})
            continue()
        endif()
        get_target_property(aliased ${module} ALIASED_TARGET)
        if(aliased)
            set(module ${aliased})
        endif()
        get_target_property(path ${module} INTERFACE_JUCE_MODULE_PATH)
        if(NOT path OR module IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${module})
        foreach(property INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS)
            get_target_property(values ${module} ${property})
            if(values)
                set_property(TARGET ${target} APPEND PROPERTY ${property} ${values})
            endif()
        endforeach()
        get_target_property(dependencies ${module} INTERFACE_LINK_LIBRARIES)
        if(dependencies)
            list(APPEND pending ${dependencies})
        endif()
    endwhile()
endfunction()

#   whirlane_bundle_path(<variable> <format>)
#
# Sets <variable> to a generator expression for the path of the plug-in's built <format>
# (VST3, LV2, Standalone), as JUCE's format target records it.
function(whirlane_bundle_path variable format)
    set(target LumikerWhirlane_${format})
    set(${variable} "$<TARGET_GENEX_EVAL:${target},$<TARGET_PROPERTY:${target},JUCE_PLUGIN_ARTEFACT_FILE>>" PARENT_SCOPE)
endfunction()

#   whirlane_compile_for_plugin(<target>)
#
# A library linked into the plug-in's shared library is compiled as JUCE compiles the
# plug-in's own code: position-independent, its symbols hidden.
function(whirlane_compile_for_plugin target)
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        VISIBILITY_INLINES_HIDDEN ON
        C_VISIBILITY_PRESET hidden
        CXX_VISIBILITY_PRESET hidden)
endfunction()

#   whirlane_hosts_built_bundles(<target>)
#
# <target> loads the bundles this tree builds through JUCE's plug-in hosting
# (tests/support/HostedWhirlane): it gets those sources, the bundles' paths and URI, and
# builds after the bundles.
function(whirlane_hosts_built_bundles target)
    set(sources ${CMAKE_SOURCE_DIR}/tests/support/HostedWhirlane.cpp ${CMAKE_SOURCE_DIR}/tests/support/Vst3Document.cpp)
    target_sources(${target} PRIVATE ${sources})
    whirlane_strict_warnings(${sources})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    whirlane_bundle_path(vst3 VST3)
    target_compile_definitions(${target} PRIVATE WHIRLANE_VST3_BUNDLE="${vst3}" WHIRLANE_LV2_URI="${WHIRLANE_LV2_URI}")
    if(WHIRLANE_LV2)
        whirlane_bundle_path(lv2 LV2)
        target_compile_definitions(${target} PRIVATE WHIRLANE_LV2_BUNDLE="${lv2}")
        add_dependencies(${target} LumikerWhirlane_LV2)
    endif()
    add_dependencies(${target} LumikerWhirlane_VST3)
endfunction()
