#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Text;

/// Fetches a web page's body. The web requests of the device provide it; the answer comes on a later frame, on the
/// main thread, and nothing when the page could not be had.
class PageFetcher {
public:
    virtual ~PageFetcher() = default;
    virtual void Fetch(const std::string& url, std::function<void(std::optional<std::string> body)> done) = 0;
};

/// Shows the text of a web page (a notice or a help page) in its `text` label: markup taken away, paragraphs and line
/// breaks kept. Only http and https addresses are fetched. An answer that comes after the view is gone is dropped.
class WebTextView : public Component {
public:
    static constexpr const char* kLoading = "加载中……";
    static constexpr const char* kFailed = "页面无法打开";

    void Show(const std::string& url);
    const std::string& Url() const { return url_; }

    /// The readable text of an HTML page.
    static std::string HtmlToText(std::string_view html);

    void Describe(Fields& fields) override;

private:
    void Display(const std::string& text);

    Ref<Text> text_;
    std::string url_;
    int request_ = 0;
};

}  // namespace engine
