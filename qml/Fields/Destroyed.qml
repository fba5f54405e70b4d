import QtQuick 2.12

// A broken wall: a plain field, open to the bot.
BaseField {
}
