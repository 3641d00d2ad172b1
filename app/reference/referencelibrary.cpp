/*
 * An entry point for the reference catalogue whose body does nothing.
 */
#include "app/reference/referencelibrary.h"

namespace vantorel {

void showReferenceCatalogue()
{
}

} // namespace vantorel
