import QtQuick 2.12

// The course: sections with their lesson pages and levels. The finished
// flags live only as long as the program runs.
ListModel {
    id: _fullSectionsModel

    ListElement {
        name: "SEKWENCJE I ALGORYTMY"
        lessons: [
            ListElement { image: "1/slajd-001.svg" },
            ListElement { image: "1/lekcja-001a.svg" },
            ListElement { image: "1/lekcja-001b.svg" },
            ListElement { image: "1/lekcja-001c.svg" },
            ListElement { image: "1/lekcja-001d.svg" }
        ]
        levels: [
            ListElement { name: "1"; image: "1/plansza-001.svg"; json: "1"; finished: false },
            ListElement { name: "2"; image: "1/plansza-002.svg"; json: "2"; finished: false },
            ListElement { name: "3"; image: "1/plansza-003.svg"; json: "3"; finished: false },
            ListElement { name: "4"; image: "1/plansza-004.svg"; json: "4"; finished: false },
            ListElement { name: "5"; image: "1/plansza-005.svg"; json: "5"; finished: false },
            ListElement { name: "6"; image: "1/plansza-006.svg"; json: "6"; finished: false },
            ListElement { name: "7"; image: "1/plansza-007.svg"; json: "7"; finished: false },
            ListElement { name: "8"; image: "1/plansza-008.svg"; json: "8"; finished: false },
            ListElement { name: "9"; image: "1/plansza-009.svg"; json: "9"; finished: false },
            ListElement { name: "10"; image: "1/plansza-010.svg"; json: "10"; finished: false },
            ListElement { name: "11"; image: "1/plansza-011.svg"; json: "11"; finished: false },
            ListElement { name: "12"; image: "1/plansza-012.svg"; json: "12"; finished: false },
            ListElement { name: "13"; image: "1/plansza-013.svg"; json: "13"; finished: false }
        ]
    }
    ListElement {
        name: "PĘTLE"
        lessons: [
            ListElement { image: "2/slajd-002.svg" },
            ListElement { image: "2/lekcja-002a.svg" },
            ListElement { image: "2/lekcja-002b.svg" },
            ListElement { image: "2/lekcja-002c.svg" },
            ListElement { image: "2/lekcja-002d.svg" },
            ListElement { image: "2/lekcja-002e.svg" }
        ]
        levels: [
            ListElement { name: "14"; image: "2/plansza-014.svg"; json: "14"; finished: false },
            ListElement { name: "15"; image: "2/plansza-015.svg"; json: "15"; finished: false },
            ListElement { name: "16"; image: "2/plansza-016.svg"; json: "16"; finished: false },
            ListElement { name: "17"; image: "2/plansza-017.svg"; json: "17"; finished: false },
            ListElement { name: "18"; image: "2/plansza-018.svg"; json: "18"; finished: false },
            ListElement { name: "19"; image: "2/plansza-019.svg"; json: "19"; finished: false },
            ListElement { name: "20"; image: "2/plansza-020.svg"; json: "20"; finished: false },
            ListElement { name: "21"; image: "2/plansza-021.svg"; json: "21"; finished: false },
            ListElement { name: "22"; image: "2/plansza-022.svg"; json: "22"; finished: false },
            ListElement { name: "23"; image: "2/plansza-023.svg"; json: "23"; finished: false },
            ListElement { name: "24"; image: "2/plansza-024.svg"; json: "24"; finished: false },
            ListElement { name: "25"; image: "2/plansza-025.svg"; json: "25"; finished: false },
            ListElement { name: "26"; image: "2/plansza-026.svg"; json: "26"; finished: false },
            ListElement { name: "27"; image: "2/plansza-027.svg"; json: "27"; finished: false },
            ListElement { name: "28"; image: "2/plansza-028.svg"; json: "28"; finished: false },
            ListElement { name: "29"; image: "2/plansza-029.svg"; json: "29"; finished: false },
            ListElement { name: "30"; image: "2/plansza-030.svg"; json: "30"; finished: false },
            ListElement { name: "31"; image: "2/plansza-031.svg"; json: "31"; finished: false },
            ListElement { name: "32"; image: "2/plansza-032.svg"; json: "32"; finished: false },
            ListElement { name: "33"; image: "2/plansza-033.svg"; json: "33"; finished: false },
            ListElement { name: "34"; image: "2/plansza-034.svg"; json: "34"; finished: false },
            ListElement { name: "35"; image: "2/plansza-035.svg"; json: "35"; finished: false }
        ]
    }
    ListElement {
        name: "PĘTLA W PĘTLI"
        lessons: [
            ListElement { image: "3/slajd-003.svg" },
            ListElement { image: "3/lekcja-003a.svg" },
            ListElement { image: "3/lekcja-003b.svg" },
            ListElement { image: "3/lekcja-003c.svg" }
        ]
        levels: [
            ListElement { name: "36"; image: "3/plansza-036.svg"; json: "36"; finished: false },
            ListElement { name: "37"; image: "3/plansza-037.svg"; json: "37"; finished: false },
            ListElement { name: "38"; image: "3/plansza-038.svg"; json: "38"; finished: false },
            ListElement { name: "39"; image: "3/plansza-039.svg"; json: "39"; finished: false },
            ListElement { name: "40"; image: "3/plansza-040.svg"; json: "40"; finished: false },
            ListElement { name: "41"; image: "3/plansza-041.svg"; json: "41"; finished: false },
            ListElement { name: "42"; image: "3/plansza-042.svg"; json: "42"; finished: false },
            ListElement { name: "43"; image: "3/plansza-043.svg"; json: "43"; finished: false },
            ListElement { name: "44"; image: "3/plansza-044.svg"; json: "44"; finished: false },
            ListElement { name: "45"; image: "3/plansza-045.svg"; json: "45"; finished: false },
            ListElement { name: "46"; image: "3/plansza-046.svg"; json: "46"; finished: false },
            ListElement { name: "47"; image: "3/plansza-047.svg"; json: "47"; finished: false }
        ]
    }
    ListElement {
        name: "WARUNKI"
        lessons: [
            ListElement { image: "4/slajd-004.svg" },
            ListElement { image: "4/lekcja-004a.svg" },
            ListElement { image: "4/lekcja-004b.svg" },
            ListElement { image: "4/lekcja-004c.svg" }
        ]
        levels: [
            ListElement { name: "48"; image: "4/plansza-048.svg"; json: "48"; finished: false },
            ListElement { name: "49"; image: "4/plansza-049.svg"; json: "49"; finished: false },
            ListElement { name: "50"; image: "4/plansza-050.svg"; json: "50"; finished: false },
            ListElement { name: "51"; image: "4/plansza-051.svg"; json: "51"; finished: false },
            ListElement { name: "52"; image: "4/plansza-052.svg"; json: "52"; finished: false },
            ListElement { name: "53"; image: "4/plansza-053.svg"; json: "53"; finished: false },
            ListElement { name: "54"; image: "4/plansza-054.svg"; json: "54"; finished: false },
            ListElement { name: "55"; image: "4/plansza-055.svg"; json: "55"; finished: false },
            ListElement { name: "56"; image: "4/plansza-056.svg"; json: "56"; finished: false },
            ListElement { name: "57"; image: "4/plansza-057.svg"; json: "57"; finished: false },
            ListElement { name: "58"; image: "4/plansza-058.svg"; json: "58"; finished: false },
            ListElement { name: "59"; image: "4/plansza-059.svg"; json: "59"; finished: false },
            ListElement { name: "60"; image: "4/plansza-060.svg"; json: "60"; finished: false },
            ListElement { name: "61"; image: "4/plansza-061.svg"; json: "61"; finished: false },
            ListElement { name: "62"; image: "4/plansza-062.svg"; json: "62"; finished: false }
        ]
    }
    ListElement {
        name: "PĘTLE WARUNKOWE"
        lessons: [
            ListElement { image: "5/slajd-005.svg" },
            ListElement { image: "5/lekcja-005a.svg" },
            ListElement { image: "5/lekcja-005b.svg" }
        ]
        levels: [
            ListElement { name: "63"; image: "5/plansza-063.svg"; json: "63"; finished: false },
            ListElement { name: "64"; image: "5/plansza-064.svg"; json: "64"; finished: false },
            ListElement { name: "65"; image: "5/plansza-065.svg"; json: "65"; finished: false },
            ListElement { name: "66"; image: "5/plansza-066.svg"; json: "66"; finished: false },
            ListElement { name: "67"; image: "5/plansza-067.svg"; json: "67"; finished: false },
            ListElement { name: "68"; image: "5/plansza-068.svg"; json: "68"; finished: false },
            ListElement { name: "69"; image: "5/plansza-069.svg"; json: "69"; finished: false },
            ListElement { name: "70"; image: "5/plansza-070.svg"; json: "70"; finished: false },
            ListElement { name: "71"; image: "5/plansza-071.svg"; json: "71"; finished: false },
            ListElement { name: "72"; image: "5/plansza-072.svg"; json: "72"; finished: false },
            ListElement { name: "73"; image: "5/plansza-073.svg"; json: "73"; finished: false },
            ListElement { name: "74"; image: "5/plansza-074.svg"; json: "74"; finished: false },
            ListElement { name: "75"; image: "5/plansza-075.svg"; json: "75"; finished: false },
            ListElement { name: "76"; image: "5/plansza-076.svg"; json: "76"; finished: false }
        ]
    }
    ListElement {
        name: "FUNKCJE"
        lessons: [
            ListElement { image: "6/slajd-006.svg" },
            ListElement { image: "6/lekcja-006a.svg" },
            ListElement { image: "6/lekcja-006b.svg" },
            ListElement { image: "6/lekcja-006c.svg" }
        ]
        levels: [
            ListElement { name: "77"; image: "6/plansza-077.svg"; json: "77"; finished: false },
            ListElement { name: "78"; image: "6/plansza-078.svg"; json: "78"; finished: false },
            ListElement { name: "79"; image: "6/plansza-079.svg"; json: "79"; finished: false },
            ListElement { name: "80"; image: "6/plansza-080.svg"; json: "80"; finished: false },
            ListElement { name: "81"; image: "6/plansza-081.svg"; json: "81"; finished: false },
            ListElement { name: "82"; image: "6/plansza-082.svg"; json: "82"; finished: false },
            ListElement { name: "83"; image: "6/plansza-083.svg"; json: "83"; finished: false },
            ListElement { name: "84"; image: "6/plansza-084.svg"; json: "84"; finished: false },
            ListElement { name: "85"; image: "6/plansza-085.svg"; json: "85"; finished: false },
            ListElement { name: "86"; image: "6/plansza-086.svg"; json: "86"; finished: false },
            ListElement { name: "87"; image: "6/plansza-087.svg"; json: "87"; finished: false },
            ListElement { name: "88"; image: "6/plansza-088.svg"; json: "88"; finished: false },
            ListElement { name: "89"; image: "6/plansza-089.svg"; json: "89"; finished: false },
            ListElement { name: "90"; image: "6/plansza-090.svg"; json: "90"; finished: false },
            ListElement { name: "91"; image: "6/plansza-091.svg"; json: "91"; finished: false }
        ]
    }
}
