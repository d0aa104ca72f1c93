// bounce9 with a right field wider than any X window can be, so that the field's set-up fails
// at start and its error box opens, as on a desktop whose server cannot take a field. The
// program is otherwise bounce9 itself, started the same way.
#include "app/application.h"
#include "profiles/bounce9.h"

int main(int argc, char** argv) {
    bounce::BuildProfile profile = bounce::bounce9Profile;
    profile.fields.draw2.width = 40000;
    return bounce::runApplication(argc, argv, profile);
}
