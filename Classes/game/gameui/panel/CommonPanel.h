#pragma once

#include "game/components/panel/FramedPanels.h"

/// The message box, in three forms that its factories tell apart by their arguments. They give null when the
/// layout is missing; an empty key stands for an empty text.
class CommonPanel final : public SmallBrownActionPanel {
public:
    enum ComponentType { Title = 0, Content = 1, OK = 2 };
    using Callback = std::function<void(ComponentType)>;

    /// One line and a spinner. Only its owner can close it, with `onExitBegin`.
    static CommonPanel* createWithText(const std::string& text);
    static CommonPanel* createWithKey(const std::string& key, const Replacements& replacements = {});

    /// A title and a text.
    static CommonPanel* createWithText(const std::string& title, const std::string& text);
    static CommonPanel* createWithKey(const std::string& titleKey, const std::string& textKey,
                                      const Replacements& titleReplacements,
                                      const Replacements& textReplacements);

    /// A title, a text and an OK button. Closing it in another way does not call back.
    static CommonPanel* createWithText(const std::string& title, const std::string& text, Callback onOK);
    static CommonPanel* createWithKey(const std::string& titleKey, const std::string& textKey, Callback onOK,
                                      const Replacements& titleReplacements,
                                      const Replacements& textReplacements);

    /// An empty panel.
    static CommonPanel* create() { return rt::make<CommonPanel>(); }

    bool init(const std::string& text);
    bool init(const std::string& title, const std::string& text);
    bool init(const std::string& title, const std::string& text, Callback onOK);

    /// Ignored by a form that lacks the label.
    void setLabelText(ComponentType component, const std::string& text);
    /// Also decides whether the back key closes it.
    void setCloseButtonEnabled(bool enabled);
    /// Without a callback the button is disabled.
    void setOKButtonEvent(Callback onOK);

private:
    bool initUIAndLoadWithIndex(int form);
    void showMessage(const std::string& title, float titleWidth, const std::string& text);

    Callback okCallback;
    std::map<ComponentType, rt::Weak<Font>> labels;
};
