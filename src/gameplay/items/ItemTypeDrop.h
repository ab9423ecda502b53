// A row of a drop table, written [Items/gold00, 80].
#pragma once

#include <boost/describe/class.hpp>

#include "engine/scene/Template.h"

struct ItemTypeDrop {
    Template item;
    float tyLeXuatHien = 0;  // The row's relative weight.
};
BOOST_DESCRIBE_STRUCT(ItemTypeDrop, (), (item, tyLeXuatHien))
