#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

// Shows the picture stored in one file whose path the owning screen decides. A double
// click lets the user pick any picture file, which is copied over that file whole; only a
// copy that succeeded raises "Picture Changed" (text2 the path).
class tyxPicture : public tyxComponent {
public:
    tyxPicture();
    ~tyxPicture() override;

    int setImage(const tyxString& path, int mode);
    tyxString getPath() const { return path; }
    void setChangeable(bool flag) { changeable = flag; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;

protected:
    // Puts the chosen file in place of the picture; false with the system's reason.
    virtual bool replacePicture(const tyxString& source, const tyxString& target, tyxString& reason);

private:
    tyxString path;
    tyxString fileName;
    tyxString folder;
    int drawMode = 0;
    bool changeable = true;
    LifetimeFlag lifetime;
};
