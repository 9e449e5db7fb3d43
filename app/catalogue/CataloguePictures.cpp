/*
 * Builds picture file names, giving an empty text for a name with a path part.
 */
#include "app/catalogue/CataloguePictures.h"

tyxString safePictureFileName(const tyxString& storedName)
{
    if (storedName.isEmpty() || storedName.contains(u"/", 1) || storedName.contains(u"\\", 1) ||
        storedName.contains(u"..", 1))
        return tyxString();
    return storedName;
}

tyxString categoryPictureFileName(const tyxString& categoryName)
{
    if (categoryName.isEmpty())
        return tyxString();
    // Tea gives cat_Tea.gif; Tea/Milk gives an empty text.
    return safePictureFileName(u"cat_" + categoryName + u".gif");
}
