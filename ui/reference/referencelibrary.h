#pragma once

namespace vantorel {

// Shows the reference catalogue Form3, modeless; an open catalogue comes to
// the front.
void showReferenceCatalogue();

} // namespace vantorel
