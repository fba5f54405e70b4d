import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Popups" as Popups

// Everything before the course: intro, menu, sections, and the way from the
// menu's level choice to a level's board.
View {
    id: _startView

    signal startCourse()
    signal startLevel(int sectionIndex, int levelIndex)
    signal close()

    function showSectionsView() {
        _startView.state = "sections";
    }

    function showLevelsPopup() {
        _startView.state = "sections";
        startLevelsPopup.customOpen(-1, -1);
    }

    visible: false
    state: "intro"

    IntroView {
        id: introView
        objectName: "introView"
        onNext: _startView.state = "introduction"
    }

    IntroductionView {
        id: introductionView
        objectName: "introductionView"
        onNext: _startView.state = "menu"
    }

    MenuView {
        id: menuView
        objectName: "menuView"
        onStartCourse: _startView.startCourse()
        onShowSections: _startView.showSectionsView()
        onClose: _startView.close()
    }

    SectionsView {
        id: sectionsView
        objectName: "sectionsView"
        onShowLevels: startLevelsPopup.customOpen(sectionIndex, -1)
        onBack: _startView.state = "menu"
    }

    LessonView {
        id: startLessonView
        objectName: "startLessonView"
        onClose: _startView.showLevelsPopup()
        onNext: _startView.showLevelsPopup()
    }

    InstructionView {
        id: startInstructionView
        objectName: "startInstructionView"
        startBtnVisible: true
        onStartLevel: _startView.startLevel(sectionIndex, levelIndex)
        onClose: _startView.showLevelsPopup()
    }

    // Declared in the scaled screen but drawn unscaled in the window's
    // overlay: centred in the parent it would drift with the scale.
    Popups.LevelsPopup {
        id: startLevelsPopup
        objectName: "startLevelsPopup"
        anchors.centerIn: Overlay.overlay
        closeBtnVisible: true
        onShowLesson: {
            startLessonView.sectionIndex = sectionIndex;
            startLessonView.reset();
            _startView.state = "lesson";
        }
        onShowInstruction: {
            startInstructionView.sectionIndex = sectionIndex;
            startInstructionView.levelIndex = levelIndex;
            _startView.state = "instruction";
        }
    }

    states: [
        State {
            name: "intro"
            PropertyChanges { target: introView; visible: true }
            PropertyChanges { target: _startView; backgroundShown: false }
        },
        State {
            name: "introduction"
            PropertyChanges { target: introductionView; visible: true }
        },
        State {
            name: "menu"
            PropertyChanges { target: menuView; visible: true }
        },
        State {
            name: "sections"
            PropertyChanges { target: sectionsView; visible: true }
        },
        State {
            name: "lesson"
            PropertyChanges { target: startLessonView; visible: true }
        },
        State {
            name: "instruction"
            PropertyChanges { target: startInstructionView; visible: true }
        }
    ]
}
