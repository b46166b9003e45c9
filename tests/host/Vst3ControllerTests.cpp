#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include <juce_core/juce_core.h>

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivsthostapplication.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>
#include <public.sdk/source/common/memorystream.h>

// The built bundle driven through the bare VST3 interfaces, as a plug-in validator drives
// it: the host sets and reads values on the edit controller itself and moves the state
// between instances, with none of JUCE's hosting in between.

namespace
{
using namespace Steinberg;

class HostContext : public Vst::IHostApplication
{
public:
    tresult PLUGIN_API getName (Vst::String128 name) override
    {
        const char16 title[] = u"Controller test";
        std::copy (std::begin (title), std::end (title), name);
        return kResultOk;
    }

    tresult PLUGIN_API createInstance (TUID, TUID, void** object) override
    {
        *object = nullptr;
        return kNotImplemented;
    }

    tresult PLUGIN_API queryInterface (const TUID iid, void** object) override
    {
        if (FUnknownPrivate::iidEqual (iid, FUnknown::iid) || FUnknownPrivate::iidEqual (iid, Vst::IHostApplication::iid))
        {
            *object = this;
            return kResultOk;
        }
        *object = nullptr;
        return kNoInterface;
    }

    // Lives as long as the program.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }
};

HostContext hostContext;

// The bundle's library, entered once and kept for the whole program, as a host keeps it.
class Module
{
public:
    Module()
    {
        const juce::File bundle (WHIRLANE_VST3_BUNDLE);
        const auto library = bundle.getChildFile ("Contents/x86_64-linux").getChildFile (bundle.getFileNameWithoutExtension() + ".so");
        handle = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return;

        const auto entry = reinterpret_cast<bool (*) (void*)> (dlsym (handle, "ModuleEntry"));
        const auto getFactory = reinterpret_cast<IPluginFactory* (*) ()> (dlsym (handle, "GetPluginFactory"));
        if (entry != nullptr && getFactory != nullptr && entry (handle))
            factory = owned (getFactory());
    }

    static IPluginFactory* getFactory()
    {
        static Module module;
        return module.factory.get();
    }

private:
    void* handle = nullptr;
    IPtr<IPluginFactory> factory;
};

template <typename Interface>
IPtr<Interface> queryFrom (FUnknown* object)
{
    Interface* result = nullptr;
    if (object == nullptr || object->queryInterface (Interface::iid, reinterpret_cast<void**> (&result)) != kResultOk)
        return nullptr;
    return owned (result);
}

// A component and its edit controller, made from the factory, initialised and connected the
// way a host sets up a plug-in.
class Instance
{
public:
    Instance()
    {
        auto* factory = Module::getFactory();
        if (factory == nullptr)
            return;

        for (int32 i = 0; i < factory->countClasses(); ++i)
        {
            PClassInfo info {};
            if (factory->getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0)
                component = create<Vst::IComponent> (*factory, info.cid);
        }
        if (component == nullptr || component->initialize (&hostContext) != kResultOk)
            return;

        TUID controllerId {};
        if (component->getControllerClassId (controllerId) != kResultOk)
            return;
        controller = create<Vst::IEditController> (*factory, controllerId);
        if (controller == nullptr || controller->initialize (&hostContext) != kResultOk)
            return;

        componentPoint = queryFrom<Vst::IConnectionPoint> (component);
        controllerPoint = queryFrom<Vst::IConnectionPoint> (controller);
        if (componentPoint == nullptr || controllerPoint == nullptr)
            return;
        componentPoint->connect (controllerPoint);
        controllerPoint->connect (componentPoint);
        connected = true;
    }

    ~Instance()
    {
        if (processor != nullptr)
        {
            processor->setProcessing (false);
            component->setActive (false);
        }
        if (connected)
        {
            componentPoint->disconnect (controllerPoint);
            controllerPoint->disconnect (componentPoint);
        }
        if (controller != nullptr)
            controller->terminate();
        if (component != nullptr)
            component->terminate();
    }

    bool isReady() const { return connected; }

    template <typename Match>
    std::optional<Vst::ParamID> findParameter (Match&& matches) const
    {
        for (int32 i = 0; i < controller->getParameterCount(); ++i)
        {
            Vst::ParameterInfo info {};
            if (controller->getParameterInfo (i, info) == kResultOk && matches (info))
                return info.id;
        }
        return std::nullopt;
    }

    std::optional<Vst::ParamID> parameterTitled (const juce::String& title) const
    {
        return findParameter ([&] (const Vst::ParameterInfo& info) {
            return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (info.title)))
                == title;
        });
    }

    std::optional<Vst::ParamID> hostBypass() const
    {
        return findParameter ([] (const Vst::ParameterInfo& info) { return (info.flags & Vst::ParameterInfo::kIsBypass) != 0; });
    }

    double set (Vst::ParamID id, double value)
    {
        controller->setParamNormalized (id, value);
        return controller->getParamNormalized (id);
    }

    double get (Vst::ParamID id) const { return controller->getParamNormalized (id); }

    void save (MemoryStream& stream) const { component->getState (&stream); }

    // The component takes the state, then the controller hears of it, as hosts restore.
    void load (MemoryStream& stream)
    {
        stream.seek (0, IBStream::kIBSeekSet, nullptr);
        component->setState (&stream);
        stream.seek (0, IBStream::kIBSeekSet, nullptr);
        controller->setComponentState (&stream);
    }

    // From here on the controller hears it is playing: JUCE's controller then leaves the
    // processor to the audio thread and only keeps the host's value.
    bool startPlaying()
    {
        processor = queryFrom<Vst::IAudioProcessor> (component);
        if (processor == nullptr)
            return false;
        Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, 256, 48000.0 };
        processor->setupProcessing (setup);
        component->setActive (true);
        processor->setProcessing (true);

        // No audio: a parameter flush with the transport running.
        Vst::ProcessContext context {};
        context.state = Vst::ProcessContext::kPlaying;
        context.sampleRate = 48000.0;
        Vst::ProcessData flush;
        flush.processContext = &context;
        return processor->process (flush) == kResultOk;
    }

private:
    template <typename Interface>
    static IPtr<Interface> create (IPluginFactory& factory, const TUID classId)
    {
        Interface* result = nullptr;
        if (factory.createInstance (classId, Interface::iid, reinterpret_cast<void**> (&result)) != kResultOk)
            return nullptr;
        return owned (result);
    }

    IPtr<Vst::IComponent> component;
    IPtr<Vst::IEditController> controller;
    IPtr<Vst::IAudioProcessor> processor;
    IPtr<Vst::IConnectionPoint> componentPoint, controllerPoint;
    bool connected = false;
};

const char* const switchTitles[] = { "onBypass", "reverseOn", "crossoverShiftOn", "stereoOn", "syncOn" };
const double sentValues[] = { 0.0, 0.3, 0.5, 0.5001, 0.7, 1.0 };

double heldFor (double sent)
{
    return sent > 0.5 ? 1.0 : 0.0;
}
} // namespace

// A host reads back what plays: a switch sent anything holds 0 or 1, and a saved state
// restored into a new instance reads back exactly the same.
TEST (Vst3Controller, SwitchesReadBackWhatTheyHoldAndReloadSo)
{
    for (const double sent : sentValues)
    {
        SCOPED_TRACE ("sent " + juce::String (sent, 4).toStdString());
        const double held = heldFor (sent);

        Instance first;
        ASSERT_TRUE (first.isReady());
        for (const char* title : switchTitles)
        {
            const auto id = first.parameterTitled (title);
            ASSERT_TRUE (id.has_value()) << title;
            first.set (*id, 1.0 - held);
            EXPECT_EQ (first.set (*id, sent), held) << title;
        }
        const auto depth = first.parameterTitled ("depth");
        ASSERT_TRUE (depth.has_value());
        EXPECT_EQ (first.set (*depth, 0.3), 0.3);

        MemoryStream state;
        first.save (state);
        Instance second;
        ASSERT_TRUE (second.isReady());
        second.load (state);
        for (const char* title : switchTitles)
            EXPECT_EQ (second.get (*second.parameterTitled (title)), held) << title;
        EXPECT_NEAR (second.get (*depth), 0.3, 1.0e-6);
    }
}

// While the transport runs, JUCE's controller does not hand the value to the processor, so
// it cannot ask the switch what it holds; it must still keep 0 or 1.
TEST (Vst3Controller, SwitchesReadBackWhatTheyHoldWhilePlaying)
{
    Instance playing;
    ASSERT_TRUE (playing.isReady());
    ASSERT_TRUE (playing.startPlaying());
    for (const char* title : switchTitles)
        for (const double sent : sentValues)
        {
            const auto id = playing.parameterTitled (title);
            ASSERT_TRUE (id.has_value()) << title;
            playing.set (*id, 1.0 - heldFor (sent));
            EXPECT_EQ (playing.set (*id, sent), heldFor (sent)) << title << " sent " << sent;
        }
}

// The host bypass holds 0 or 1 by its own rule: bypassed from one half up.
TEST (Vst3Controller, HostBypassHoldsZeroOrOne)
{
    Instance instance;
    ASSERT_TRUE (instance.isReady());
    const auto bypass = instance.hostBypass();
    ASSERT_TRUE (bypass.has_value());

    const std::pair<double, double> cases[] = { { 0.3, 0.0 }, { 0.5, 1.0 }, { 0.4999, 0.0 }, { 0.7, 1.0 }, { 0.0, 0.0 } };
    for (const auto& [sent, held] : cases)
        EXPECT_EQ (instance.set (*bypass, sent), held) << "sent " << sent;
}
