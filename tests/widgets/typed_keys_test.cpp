// Keys typed in the fields' own window on Wayland, as the compositor's keymap names them, reach
// the forms as Qt's keys: a letter with Alt is a caption's accelerator, and the few other keys
// the forms answer to keep their meaning. A key the forms have no use for is dropped.
#include <QtTest>

#include "display/qt/qt_typed_key.h"

namespace bounce {

class TypedKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void asQtKeys_data() {
        QTest::addColumn<uint>("symbol");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        const int alt = Qt::AltModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Alt+s") << 0x73u << true << false << int(Qt::Key_S) << alt << "s";
        QTest::newRow("Alt+w") << 0x77u << true << false << int(Qt::Key_W) << alt << "w";
        QTest::newRow("shifted S") << 0x53u << false << true << int(Qt::Key_S) << shift << "S";
        QTest::newRow("space") << 0x20u << false << false << int(Qt::Key_Space) << 0 << " ";
        QTest::newRow("a with umlaut")
            << 0xe4u << false << false << int(Qt::Key_Adiaeresis) << 0 << QStringLiteral("ä");
        QTest::newRow("Escape") << 0xff1bu << false << false << int(Qt::Key_Escape) << 0 << "\x1b";
        QTest::newRow("Return") << 0xff0du << false << false << int(Qt::Key_Return) << 0 << "\r";
        QTest::newRow("keypad Enter")
            << 0xff8du << false << false << int(Qt::Key_Enter) << 0 << "\r";
        QTest::newRow("left arrow") << 0xff51u << false << false << int(Qt::Key_Left) << 0 << "";
    }
    void asQtKeys() {
        QFETCH(uint, symbol);
        QFETCH(bool, alt);
        QFETCH(bool, shift);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        const std::optional<QtTypedKey> typed =
            qtKeyOf(TypedKey{.symbol = symbol, .alt = alt, .shift = shift});
        QVERIFY(typed.has_value());
        QCOMPARE(typed->key, key);
        QCOMPARE(int(typed->modifiers), modifiers);
        QCOMPARE(typed->text, text);
    }

    void keysTheFormsHaveNoUseForAreDropped() {
        // F1, and the Alt key itself, which comes as a key of its own before the letter.
        QVERIFY(!qtKeyOf(TypedKey{.symbol = 0xffbe}).has_value());
        QVERIFY(!qtKeyOf(TypedKey{.symbol = 0xffe9}).has_value());
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::TypedKeysTest)
#include "typed_keys_test.moc"
