// The Host of the running program: Qt message boxes over the main window.
#pragma once

#include "platform/host.h"

class QWidget;

namespace plandrax {

class QtHost : public Host {
public:
    explicit QtHost(QWidget* parent = nullptr) : parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }

    Answer message(const std::string& text, MessageIcon icon, MessageButtons buttons) override;

private:
    QWidget* parent_;
};

} // namespace plandrax
