// A worksheet variant's numbers in the form's fields. Core, standard C++ only.
#include "variant_fields.h"

namespace saddleplot {

std::array<VariantFieldText, 7> variantFieldTexts(const VariantFields& fields) {
    return {{{Field::Edit1, fields.a},
             {Field::Edit2, fields.b},
             {Field::Edit3, fields.x0},
             {Field::Edit4, fields.y0},
             {Field::Edit5, fields.z0},
             {Field::Edit6, fields.p},
             {Field::Edit7, fields.q}}};
}

} // namespace saddleplot
