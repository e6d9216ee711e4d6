/*
 * Loads a page and puts its readable text into a label. Show checks the address, displays a
 * loading notice and starts the fetch; the answer passes through HtmlToText, or becomes the
 * failure notice when there is no body. A request counter ties each answer to the call that asked
 * for it.
 */
#include "engine/widgets/WebTextView.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/frame/Application.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"

namespace engine {

namespace {

// Takes the name between '&' and ';'. "#x41" is read as hex 41, "#65" as decimal 65, and both give
// "A". A number that is zero, beyond Unicode's range or unreadable falls through to the end, which
// puts the entity back as it was written.
std::string Entity(std::string_view name) {
    if (name == "amp") return "&";
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "quot") return "\"";
    if (name == "apos" || name == "#39") return "'";
    if (name == "nbsp") return " ";
    if (name.size() > 1 && name.front() == '#') {
        const bool hex = name.size() > 2 && (name[1] == 'x' || name[1] == 'X');
        try {
            const unsigned long code = std::stoul(std::string(name.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10);
            if (code > 0 && code < 0x110000) return base::EncodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
        } catch (const std::exception&) {
        }
    }
    return "&" + std::string(name) + ";";
}

}  // namespace

std::string WebTextView::HtmlToText(std::string_view html) {
    std::string text;
    std::size_t i = 0;
    bool space = false;
    // Adds no newline at the start of the text or after another one, so "</p><p>" makes a single
    // break.
    const auto breakLine = [&] {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (!text.empty() && text.back() != '\n') text += '\n';
        space = false;
    };
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string_view::npos) break;
            const std::string tag = base::ToLower(html.substr(i + 1, end - i - 1));
            // The search starts at 1 to pass over a leading slash: "/div" and "div class=x" both
            // give "div", and "br/" gives "br".
            const std::string name = tag.substr(tag.starts_with("/") ? 1 : 0,
                                                tag.find_first_of(" /\t\n", 1) - (tag.starts_with("/") ? 1 : 0));
            i = end + 1;
            // The content of these elements is skipped up to the closing tag, which the next turn
            // of the loop reads as an ordinary tag. Without a closing tag the rest of the page is
            // skipped.
            if ((name == "script" || name == "style" || name == "head") && !tag.starts_with("/")) {
                const std::string close = "</" + name;
                const std::size_t closing = base::ToLower(html.substr(i)).find(close);
                i = closing == std::string::npos ? html.size() : i + closing;
                continue;
            }
            if (name == "br" || name == "p" || name == "div" || name == "li" || name == "tr" || name.starts_with("h")) {
                breakLine();
            }
            continue;
        }
        if (c == '&') {
            const std::size_t end = html.find(';', i);
            // A ';' further than 10 characters away is not taken as the end of an entity, so a
            // bare '&' in running text is copied as it stands.
            if (end != std::string_view::npos && end - i <= 10) {
                text += Entity(html.substr(i + 1, end - i - 1));
                i = end + 1;
                space = false;
                continue;
            }
        }
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            // A run of white space becomes one space, and none is added at the start of a line: "a
            // \n b" gives "a b".
            if (!space && !text.empty() && text.back() != '\n') text += ' ';
            space = true;
            ++i;
            continue;
        }
        text += c;
        space = false;
        ++i;
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
    return text;
}

void WebTextView::Show(const std::string& url) {
    url_ = url;
    // Counted before the checks, so that a rejected address also makes the answer to an earlier
    // fetch stale.
    const int request = ++request_;
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        base::LogWarning("not a web address: " + url);
        Display(kFailed);
        return;
    }
    PageFetcher* fetcher = App().Pages();
    if (!fetcher) {
        base::LogWarning("no web requests here: cannot show " + url);
        Display(kFailed);
        return;
    }
    Display(kLoading);
    Ref<WebTextView> self(*this);
    fetcher->Fetch(url, [self, request](std::optional<std::string> body) {
        // A newer page, or a view that is gone, takes no old answer.
        if (!self || self->request_ != request) return;
        self->Display(body ? HtmlToText(*body) : std::string(kFailed));
    });
}

void WebTextView::Display(const std::string& text) {
    if (Text* label = text_.Get()) label->SetText(text);
}

void WebTextView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Link("text", text_);
}

}  // namespace engine
