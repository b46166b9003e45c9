include(${CMAKE_CURRENT_LIST_DIR}/JucePatches.cmake)

# Our own sources get the strict warning set; JUCE's module sources compiled into the
# same targets keep JUCE's own flags.
function(whirlane_strict_warnings)
    foreach(source IN LISTS ARGN)
        set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS ${WHIRLANE_WARNINGS})
    endforeach()
endfunction()

set(WHIRLANE_DSP_SOURCES
    ${CMAKE_SOURCE_DIR}/dsp/BiquadFilter.cpp
    ${CMAKE_SOURCE_DIR}/dsp/OnePole.cpp
    ${CMAKE_SOURCE_DIR}/dsp/ModulatingDelayLine.cpp
    ${CMAKE_SOURCE_DIR}/dsp/SmoothVolume.cpp
    ${CMAKE_SOURCE_DIR}/dsp/WavetableRotaryOsc.cpp
    ${CMAKE_SOURCE_DIR}/dsp/WavetableCosRotaryOsc.cpp
    ${CMAKE_SOURCE_DIR}/dsp/WavetableSineRotaryOsc.cpp
    ${CMAKE_SOURCE_DIR}/dsp/ModuleModel.cpp
    ${CMAKE_SOURCE_DIR}/dsp/BypassFade.cpp
    ${CMAKE_SOURCE_DIR}/dsp/WhirlaneMapping.cpp
    ${CMAKE_SOURCE_DIR}/dsp/WhirlaneParameters.cpp
    ${CMAKE_SOURCE_DIR}/dsp/SimdPath.cpp
    ${CMAKE_SOURCE_DIR}/dsp/Whirlane.cpp)

set(WHIRLANE_PROCESSOR_SOURCES
    ${CMAKE_SOURCE_DIR}/plugin/PluginProcessor.cpp
    ${CMAKE_SOURCE_DIR}/plugin/ProgramBank.cpp
    ${CMAKE_SOURCE_DIR}/plugin/BankDocuments.cpp
    ${CMAKE_SOURCE_DIR}/plugin/PendingParameterChanges.cpp
    ${CMAKE_SOURCE_DIR}/plugin/PresetDocument.cpp
    ${CMAKE_SOURCE_DIR}/plugin/SafeXml.cpp
    ${CMAKE_SOURCE_DIR}/plugin/ReadableFile.cpp
    ${CMAKE_SOURCE_DIR}/plugin/Vst3ComponentState.cpp
    ${CMAKE_SOURCE_DIR}/plugin/Vst3ParameterValue.cpp
    ${CMAKE_SOURCE_DIR}/plugin/PluginSettings.cpp)

# The maker library, as JUCE-style modules.
juce_add_module(${CMAKE_SOURCE_DIR}/modules/Tavori_core)
juce_add_module(${CMAKE_SOURCE_DIR}/modules/Tavori_gui)
juce_add_module(${CMAKE_SOURCE_DIR}/modules/Tavori_animation)
juce_add_module(${CMAKE_SOURCE_DIR}/modules/Tavori_lumiker)

# Fonts, images and icon artwork are compiled in: the plug-in reads no resource files.
set(WHIRLANE_FONT_FILES
    ${CMAKE_SOURCE_DIR}/resources/fonts/OpenSans-Medium.ttf
    ${CMAKE_SOURCE_DIR}/resources/fonts/OpenSans-Regular.ttf
    ${CMAKE_SOURCE_DIR}/resources/fonts/OpenSans-SemiBold.ttf
    ${CMAKE_SOURCE_DIR}/resources/fonts/OpenSans-Bold.ttf)
set(WHIRLANE_IMAGE_FILES
    ${CMAKE_SOURCE_DIR}/resources/images/background.png
    ${CMAKE_SOURCE_DIR}/resources/images/bypass.png
    ${CMAKE_SOURCE_DIR}/resources/images/slider.png
    ${CMAKE_SOURCE_DIR}/resources/images/syncscale.png)
set(WHIRLANE_LOGO_FILES ${CMAKE_SOURCE_DIR}/resources/images/logo.png)
juce_add_binary_data(tavori_fonts NAMESPACE TavoriFontData HEADER_NAME TavoriFontData.h SOURCES ${WHIRLANE_FONT_FILES})
juce_add_binary_data(whirlane_images NAMESPACE LumikerWhirlaneImages HEADER_NAME LumikerWhirlaneImages.h SOURCES
    ${WHIRLANE_IMAGE_FILES})
juce_add_binary_data(tavori_logo NAMESPACE TavoriLogoData HEADER_NAME TavoriLogoData.h SOURCES ${WHIRLANE_LOGO_FILES})
# JUCE re-embeds the files only when its list of them is rewritten, which configuring does:
# configure again whenever one of them changes, so redrawn artwork reaches the build.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WHIRLANE_FONT_FILES} ${WHIRLANE_IMAGE_FILES}
    ${WHIRLANE_LOGO_FILES})
set(WHIRLANE_RESOURCE_DATA tavori_fonts whirlane_images tavori_logo)
# They end up inside the plug-in's shared library.
set_target_properties(${WHIRLANE_RESOURCE_DATA} PROPERTIES POSITION_INDEPENDENT_CODE ON)

set(WHIRLANE_TOOLKIT_SOURCES
    ${CMAKE_SOURCE_DIR}/modules/Tavori_gui/Tavori_gui.cpp
    ${CMAKE_SOURCE_DIR}/modules/Tavori_animation/Tavori_animation.cpp
    ${CMAKE_SOURCE_DIR}/modules/Tavori_lumiker/Tavori_lumiker.cpp)

set(WHIRLANE_EDITOR_SOURCES
    ${CMAKE_SOURCE_DIR}/widgets/TavoriVerticalSlider.cpp
    ${CMAKE_SOURCE_DIR}/widgets/TavoriModDelaySyncVerticalSlider.cpp
    ${CMAKE_SOURCE_DIR}/widgets/Tavori4StateButton.cpp
    ${CMAKE_SOURCE_DIR}/widgets/Tavori4StateButton3PDTShadow.cpp
    ${CMAKE_SOURCE_DIR}/plugin/EffectContainer.cpp
    ${CMAKE_SOURCE_DIR}/plugin/FocusRing.cpp
    ${CMAKE_SOURCE_DIR}/plugin/GestureBinding.cpp
    ${CMAKE_SOURCE_DIR}/plugin/PluginEditor.cpp)

# The four-character plug-in code; the VST3 build's VST2-compatible state carries it.
set(WHIRLANE_PLUGIN_CODE Whln)

set(WHIRLANE_DEFINITIONS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    WHIRLANE_BUNDLE_ID="${WHIRLANE_BUNDLE_ID}")

# JUCE compiled once for everything that is not the plug-in itself: the tests, the
# benchmark and the render tool. VST3 hosting is on so they can load the built bundle.
add_library(whirlane_juce STATIC)
target_link_libraries(whirlane_juce
    PRIVATE juce::juce_audio_utils juce::juce_audio_formats juce::juce_audio_processors Tavori_core
    PUBLIC juce::juce_recommended_config_flags PkgConfig::WHIRLANE_SYSLIBS)
target_compile_definitions(whirlane_juce PUBLIC
    ${WHIRLANE_DEFINITIONS}
    JUCE_PLUGINHOST_VST3=1
    JUCE_USE_FLAC=1
    JUCE_USE_OGGVORBIS=0
    JUCE_STANDALONE_APPLICATION=1
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1)
if(NOT WHIRLANE_SANITIZER)
    # LV2 hosting too, so tests can load the LV2 bundle (sanitizer trees build no LV2).
    target_compile_definitions(whirlane_juce PUBLIC JUCE_PLUGINHOST_LV2=1)
endif()
target_compile_definitions(whirlane_juce INTERFACE $<TARGET_PROPERTY:whirlane_juce,COMPILE_DEFINITIONS>)
target_include_directories(whirlane_juce INTERFACE $<TARGET_PROPERTY:whirlane_juce,INCLUDE_DIRECTORIES>)

# The toolkit modules, compiled once against whirlane_juce (not linked as JUCE modules
# there, which would rebuild JUCE whenever a toolkit module is added).
add_library(whirlane_toolkit STATIC ${WHIRLANE_TOOLKIT_SOURCES})
whirlane_strict_warnings(${WHIRLANE_TOOLKIT_SOURCES})
target_include_directories(whirlane_toolkit PUBLIC ${CMAKE_SOURCE_DIR}/modules)
target_link_libraries(whirlane_toolkit PUBLIC whirlane_juce ${WHIRLANE_RESOURCE_DATA})

# The engine, the processor and its editor, for tests, tools and the benchmark.
set(WHIRLANE_ENGINE_SOURCES ${WHIRLANE_DSP_SOURCES} ${WHIRLANE_PROCESSOR_SOURCES} ${WHIRLANE_EDITOR_SOURCES})
add_library(whirlane_engine STATIC ${WHIRLANE_ENGINE_SOURCES})
whirlane_strict_warnings(${WHIRLANE_ENGINE_SOURCES})
target_include_directories(whirlane_engine PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(whirlane_engine PUBLIC whirlane_toolkit PRIVATE pugixml::static)

# A program that loads the bundles this tree builds through JUCE's plug-in hosting
# (tests/support/HostedWhirlane); it depends on the VST3 bundle, callers add the LV2 one.
function(whirlane_hosts_built_bundles target)
    set(sources ${CMAKE_SOURCE_DIR}/tests/support/HostedWhirlane.cpp ${CMAKE_SOURCE_DIR}/tests/support/Vst3Document.cpp)
    target_sources(${target} PRIVATE ${sources})
    whirlane_strict_warnings(${sources})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    set(artefacts "${CMAKE_BINARY_DIR}/plugin/LumikerWhirlane_artefacts/$<CONFIG>")
    target_compile_definitions(${target} PRIVATE
        WHIRLANE_VST3_BUNDLE="${artefacts}/VST3/Lumiker Whirlane.vst3"
        WHIRLANE_LV2_BUNDLE="${artefacts}/LV2/Lumiker Whirlane.lv2"
        WHIRLANE_LV2_URI="${WHIRLANE_LV2_URI}")
    add_dependencies(${target} LumikerWhirlane_VST3)
endfunction()
