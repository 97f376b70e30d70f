/*
 * File rows read name and selection from the picture each time, so changes to the picture show
 * without rebuilding the row.
 */
#include "widgets/LVTuple.h"

#include "images/Image.h"

LVTuple::LVTuple(ListView* owner, int id, int section, Image* image)
    : LVTextItem(owner, id, section, image->FileName()), image_(image) {}

std::u16string LVTuple::GetText() const { return image_->FileName(); }

bool LVTuple::IsSelected() const { return image_->selected; }
