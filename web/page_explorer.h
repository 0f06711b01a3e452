// The section explorer as a panel of the page: what the shared explorer shows goes to the
// panel's controls, its view's canvas and its live region, and its plane is lit over the
// picture.
#pragma once

#include "page.h"
#include "rgba_layer.h"
#include "section_explorer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace saddleplot {

class PageExplorer : private ExplorerView {
public:
    PageExplorer(const Page& page, const TextRenderer& textRenderer, char decimalSeparator);

    SectionExplorer& explorer() { return explorer_; }
    const SectionExplorer& explorer() const { return explorer_; }

private:
    void showSection(const ExplorerState& state) override;
    void showNothing() override;
    void announce(const std::string& text) override;
    void showMessage(const std::string& text) override;

    const Page& page_;
    SectionExplorer explorer_;
    std::vector<std::uint8_t> viewRgba_; // the view as last shown
    LitLayer lit_;                       // the plane over the picture
};

} // namespace saddleplot
