#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

/// A class of the device's own code, whose static methods take and return texts.
class NativeClass : public Component {
public:
    explicit NativeClass(std::string name) : name_(std::move(name)) {}

    /// Throws for a method that it does not have, and for whatever else goes wrong on the other side.
    virtual std::string CallStatic(const std::string& method, const std::vector<std::string>& arguments) = 0;

private:
    friend class NativeBridge;
    void OnWake() final;

    std::string name_;
};

/// A component that the device's own code can reach by the name of its object.
class NativeReceiver : public Component {
public:
    NativeReceiver();

private:
    friend class NativeBridge;
    virtual void OnNativeMessage(const std::string& method, const std::string& argument) = 0;
};

/// The two-way road between the game and the device's own code.
class NativeBridge {
public:
    /// Throws when the device has no such class.
    static NativeClass& FindClass(const std::string& name);
    /// Delivers at the start of the next frame, to the active objects of that name. Any thread may send.
    static void Send(std::string objectName, std::string method, std::string argument);
};
