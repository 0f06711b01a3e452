// The section explorer as a panel of the page: what the shared explorer shows goes to the
// panel's controls, its view's canvas and its live region, and the plane is lit over the
// picture while the panel is open.
#pragma once

#include "page.h"
#include "rgba_layer.h"
#include "section_explorer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace saddleplot {

class PageExplorer : private ExplorerView {
public:
    PageExplorer(const Page& page, const TextRenderer& textRenderer, char decimalSeparator);

    SectionExplorer& explorer() { return explorer_; }

    // The picture appeared or was wiped. A picture drawn while the panel is closed reaches
    // the explorer when the panel opens: a press of the draw button costs nothing for a panel
    // nobody looks at.
    void pictureShown(const Drawing& drawing);
    void pictureGone();

    // Opens the panel at the section it showed last, the first time at z = z0; false, and it
    // stays closed, without a picture.
    bool open();
    // Opens it at a curve's plane; false for an axis or without a picture.
    bool openAt(Curve curve);
    // Closes the panel: the sweep stops and nothing is lit over the picture.
    void close();

private:
    void showSection(const ExplorerState& state) override;
    void showNothing() override;
    void announce(const std::string& text) override;
    void showMessage(const std::string& text) override;
    // Hands the explorer the picture drawn while the panel was closed; true if there was one.
    bool catchUp();

    const Page& page_;
    SectionExplorer explorer_;
    bool open_ = false;
    std::optional<Drawing> drawnWhileClosed_;
    std::vector<std::uint8_t> viewRgba_; // the view as last shown
    LitLayer lit_;                       // the plane over the picture
};

} // namespace saddleplot
