#pragma once
// What the main window asks of the custom-screen forms, which live above the
// shell: the page table's rows for Utilisation pages 9 and 10 hold their
// forms, and the main window reaches these operations through the
// interfaces the forms implement.
namespace shell {

// The photo-screen overview (Utilisation page 9).
class IPhotoScreenOverview {
public:
    // Rebuilds the twelve thumbnails and names from the photo-screen records.
    virtual void affichage() = 0;
    // Copies photo screen `index` (0-11) into the file buffer and rewrites
    // the photo-screen file.
    virtual void SauvegardeParam(int index) = 0;
    // Its "Nouveau" button, by bit 0 of the screens byte of the rights.
    virtual void EnableNewScreen(bool enabled) = 0;

protected:
    ~IPhotoScreenOverview() = default;
};

// The architecture screens (Utilisation page 10).
class IArchitectureScreens {
public:
    // Decodes the packed screens of the image again.
    virtual void LoadDrawingsFromImage() = 0;
    // One tab per screen, or one default screen when there is none.
    virtual void RebuildScreenTabs() = 0;

protected:
    ~IArchitectureScreens() = default;
};

} // namespace shell
