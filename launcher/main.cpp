// The launcher DOVEDOVA. Its screens are not built yet: for now it only starts
// and ends, so that the portable tree is complete.
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return 0;
}
