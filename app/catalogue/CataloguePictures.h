#pragma once
#include "framework/core/tyxString.h"

// Picture files named from stored text: a name holding a path separator or ".." could reach
// outside the images folder, so it gets no picture (empty).
tyxString safePictureFileName(const tyxString& storedName);
// The picture of a category entry of the product screen: "cat_" + name + ".gif".
tyxString categoryPictureFileName(const tyxString& categoryName);
