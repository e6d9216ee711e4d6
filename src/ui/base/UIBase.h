#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/base/PageOptions.h"
#include "ui/base/UIPart.h"

namespace PELQ {

class UIPage;
class UISubPage;

/// What pages, sub-pages and the page manager share: the sub-pages registered by class with the one moved in, the
/// page option string, the walkers that carry open, close, pause, resume and destroy down to the sub-pages, the
/// per-frame tick of the current chain, and the off-screen place where each panel parks while hidden.
class UIBase : public UIPart {
public:
    /// Every page and sub-page parks at its own x, 10000, 11000, 12000 … in the order they were loaded.
    static float TakeOutScreenPos();
    float outScreenPos = 10000;

    // --- Sub-pages --------------------------------------------------------------------------------------------------
    /// Loads the sub-page template `res` stretched over `parentGo` and registers its component of class T. A template
    /// without one leaves the class registered with no sub-page.
    template <class T>
    T* AddSubChild(std::string_view res, engine::GameObject& parentGo) {
        return dynamic_cast<T*>(AddSubChildOf(typeid(T), res, parentGo, [](engine::GameObject& object) {
            return static_cast<UISubPage*>(object.Get<T>().Get());
        }));
    }
    template <class T>
    T* GetSubPageByKay() const {
        return dynamic_cast<T*>(SubPageOf(typeid(T)));
    }
    /// Makes the sub-page of class T the visible one: it slides in and every other one slides out. Nothing happens
    /// when it is in screen already, unless `force`.
    template <class T>
    void MoveInSubPage(bool force, std::string_view options) {
        MoveInSubPageOf(typeid(T), force, options);
    }
    UISubPage* CurSubPage() const { return curSubPage_.Get(); }
    /// Registers `subPage` under `type`; a class registered already refuses it.
    bool RegisterSubPage(const std::type_info& type, UISubPage* subPage);
    void MoveInSubPageOf(const std::type_info& type, bool force, std::string_view options);
    UISubPage* SubPageOf(const std::type_info& type) const;

    void OpenChilds();
    void CloseChilds();
    void PauseChilds();
    void ResumeChilds(UIPage* coverPage);
    void DestroyChilds();
    void LoadChilds() {}

    // --- Options ----------------------------------------------------------------------------------------------------
    const std::string& OptionString() const { return m_optionString; }
    void SetOptionString(std::string_view options);
    void ParseOptString();
    virtual std::string GetOptionValue(std::string_view key) const;
    std::int32_t GetIntOptionValue(std::string_view key) const { return m_options.GetInt(key); }
    std::int64_t GetLongOptionValue(std::string_view key) const { return m_options.GetLong(key); }
    bool GetBoolOptionValue(std::string_view key, bool defaultVal) const { return m_options.GetBool(key, defaultVal); }
    virtual void SetOptionValue(std::string_view key, std::string value);
    void SetBoolOptionValue(std::string_view key, bool val) { SetOptionValue(key, val ? "true" : "false"); }
    void SaveOptString() { m_optionString = m_options.Save(); }
    virtual void OnSaveOptString() {}
    const PageOptions& Options() const { return m_options; }

    // --- Tick -------------------------------------------------------------------------------------------------------
    /// Ticks this panel, then its current sub-page, then that one's, down the chain.
    void CurrentPageTick(float deltaTime);
    virtual void OnCurrentPageTick(float /*deltaTime*/) {}

protected:
    UISubPage* AddSubChildOf(const std::type_info& type, std::string_view res, engine::GameObject& parentGo,
                             UISubPage* (*find)(engine::GameObject&));

private:
    /// The registered sub-pages that still exist, in registration order.
    std::vector<UISubPage*> LiveSubPages() const;

    static inline float outScreenStartPos = 10000;
    std::vector<std::pair<const std::type_info*, engine::Ref<UISubPage>>> uiSubPages_;
    engine::Ref<UISubPage> curSubPage_;
    std::string m_optionString;
    PageOptions m_options;
};

}  // namespace PELQ
