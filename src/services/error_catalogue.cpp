/*
 * Maps numeric message codes to user-facing texts through a constant table. A compile-time check
 * keeps the table sorted by code and free of duplicates, so FindEntry can binary-search it.
 * ErrorMessage builds the text according to the entry's kind: fixed text alone, the caller's
 * detail spliced between text and tail (whole, or cut by Utf8Prefix to kItemDetailLength code
 * points for the item kinds), or kOverflowNote appended. Caption, beep and help topic depend only
 * on the code's range, not on whether an entry exists. BuildErrorReport gathers all of these for
 * one code and detail.
 */
#include "services/error_catalogue.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace tessaly {
namespace {

using Kind = MessageKind;

// Sorted by code. Trailing blanks and odd spellings are part of the messages users quote.
constexpr CatalogueEntry kCatalogue[] = {
    // 11xx: client files, exemption file, forms and continuation pages
    {1100, Kind::kFixed, "1100-Error messages go here"},
    {1101, Kind::kFixed,
     "1101-You should save client files with the extension tsy. The extension of this file is "
     "being changed to tsy. "},
    {1102, Kind::kFixed,
     "1102-Your default.tsy file is not located in your designated TSY directory. While this will "
     "not cause errors, you will not be able to set defaults and it indicates your setup could be "
     "configured better. This usually occurs when the default TSY directory (on the Options menu) "
     "has been reset without migrating the default file to the new location. "},
    {1103, Kind::kFixed,
     "1103-You must have Microsoft Word installed in order to preview and print probate forms. "},
    {1104, Kind::kDetail,
     "1104-You either have not selected an exemption file, or the file you previously selected has "
     "been moved, etc. You must have an exemption file selected. Use step 3 in the tree view to "
     "select one. The current exemption file name is: "},
    // This platform's folders: the file lives in the user's Tessaly data folder.
    {1105, Kind::kDetail,
     "1105-Tessaly was not able to open the Master Creditor database file, Master/MastCred.txt "
     "in the Tessaly data folder ($TESSALY_HOME, by default ~/Orvane/Tessaly). Check that the "
     "file is there and that you may read it. "},
    {1106, Kind::kFixed, "1106 -An error occurred while attempting to View a continuation page. "},
    {1107, Kind::kDetail, "1107-Error in New Form routine - "},
    {1108, Kind::kFixed, "1108-Unable to locate Master Creditor Database file. "},
    {1109, Kind::kFixed, "1109-Unable to locate Allowable Housing Expense file. "},
    {1110, Kind::kFixed, "1110-Unable to open creditors matrix file. "},
    // Added here: saving a client file failed (the file on disk is left as it was).
    {1111, Kind::kDetail,
     "1111-Tessaly could not save the client file. The file on disk has not been changed. Check "
     "that the folder exists, that you may write to it and that the disk is not full, then save "
     "again: "},
    // Added here: a means test data file or one of its lines could not be read.
    {1112, Kind::kDetail,
     "1112-Tessaly could not read a means test data file. The figure it should supply counts as "
     "0 until the file is fixed: "},
    // Added here: the case-upload file could not be written.
    {1113, Kind::kDetail,
     "1113-Tessaly could not write the case upload file. Check that the folder exists, that you "
     "may write to it and that the disk is not full, then try again: "},
    // Added here: a client file that is damaged or cannot be read (3302 is kept for a version
    // the program does not read).
    {1114, Kind::kDetail,
     "1114-Tessaly could not read the client file: it is damaged or could not be read from the "
     "disk, so it was not opened. Open a copy of the case from your backup, or tell your support "
     "the file and the line named here: "},
    // Added here: a page could not be shown in the window.
    {1115, Kind::kDetail,
     "1115-Tessaly could not show the page. The answers of the case are unchanged. Choose the "
     "page again from the tree; if this keeps happening, save the case and restart Tessaly: "},
    // Added here: a page's screen file could not be read or does not fit its page.
    {1116, Kind::kDetail,
     "1116-Tessaly could not use the screen file of this page, so the page cannot be shown. The "
     "screen files are in the PSF folder of the installation; reinstalling Tessaly restores them. "
     "The file and what is wrong: "},
    // Added here: the window could not lay itself out and show its first page at start-up.
    {1117, Kind::kFixed,
     "1117-Tessaly could not lay out its window and show the first page while starting. The "
     "program goes on: choose a page from the tree. If this happens at every start, remove the "
     "settings file Tessaly.ini from the Tessaly data folder ($TESSALY_HOME, by default "
     "~/Orvane/Tessaly) and start Tessaly again. "},
    // Added here: the calculation did not settle within its runs.
    {1118, Kind::kFixed,
     "1118-Tessaly ran the calculation several times and it still changed answers on its last "
     "run, so some totals may not agree with each other. Check the amounts you entered, and "
     "clear overrides that feed back into the totals they depend on, then calculate again. "},
    // Added here: an amount to print is not a number; it printed as 0.00.
    {1120, Kind::kDetail,
     "1120-An amount to print is not a number, so it printed as 0.00. Correct the amount on its "
     "page and print again: "},
    {1126, Kind::kDetail, "1126-Error in Delete Form routine - "},
    // Added here: delete was asked for on a form without continuation pages.
    {1128, Kind::kFixed,
     "1128-This form has no continuation pages, so there is no continuation page to delete. "
     "Choose Delete on a form that has continuation pages. "},
    {1129, Kind::kFixed, "1129-Bad Tag. Please call Orvane Software about this error. "},
    // Added here: the template client file could not be read.
    {1134, Kind::kDetail,
     "1134-Tessaly could not read the template client file default.tsy, which every new case "
     "starts from; the reason was shown just before. Replace the template with a good copy, or "
     "remove it to start new cases empty: "},
    // Added here: the chooser of continuation pages could not be shown.
    {1145, Kind::kFixed,
     "1145-Tessaly could not show the list of continuation pages to choose from. Nothing was "
     "added or deleted; try again. "},
    {1150, Kind::kFixed, "1150-Bad tag entering DeleteForm in Main."},
    // Added here: a recent client file could not be reopened.
    {1154, Kind::kDetail,
     "1154-Tessaly could not reopen the recent client file; the reason was shown just before. "
     "The case on screen is unchanged. Open the file with File, Open if it was moved: "},
    // This platform's word processor is LibreOffice.
    {1155, Kind::kDetail,
     "1155-Word Processing Error. Tessaly could not start a program to show the printed forms. "
     "Install LibreOffice (Writer), or choose the word processor in the print dialog, then open "
     "the file again; the forms are saved in it: "},
    // Added here: a form already has all its continuation pages.
    {1186, Kind::kFixed,
     "1186-This form already has its 39 continuation pages, the most a case can hold. Use a page "
     "already there, or delete one you no longer need, before adding another. "},

    // 12xx: margins, number conversion, print-out size
    {1200, Kind::kFixed, "1200-Error in Margins"},
    {1202, Kind::kDetail, "1202-Unable to convert the text - ", " - to a number. Str2Float_2. "},
    {1210, Kind::kFixed,
     "1210-Overflow Error. Too much worksheet information is being sent to Form 18.9. The amount "
     "exceeds 25 pages in length. "},
    {1211, Kind::kFixed,
     "1211-Overflow Error. Too much worksheet information is being sent to the worksheet print "
     "out. The amount exceeds 25 pages in length. "},

    // 13xx: settings file
    {1300, Kind::kFixed, "1300-ErrorMessage. "},
    // This platform's folders: Tessaly.ini lives in the user's Tessaly data folder.
    {1301, Kind::kDetail,
     "1301-INI File Error. Tessaly was unable to find or read the configuration file Tessaly.ini "
     "in the Tessaly data folder ($TESSALY_HOME, by default ~/Orvane/Tessaly). Tessaly will fix "
     "this error automatically. If it occurs regularly this issue needs investigation. The file "
     "and the reason: "},
    {1302, Kind::kDetail,
     "1302-INI File Error. Tessaly was unable to write/update the configuration file Tessaly.ini "
     "in the Tessaly data folder ($TESSALY_HOME, by default ~/Orvane/Tessaly). Tessaly will fix "
     "this error automatically the next time it starts. If it occurs regularly this issue needs "
     "investigation. The file and the reason: "},

    // 14xx: page handling in the main window
    {1400, Kind::kFixed, "1400-Error messages go here. "},
    {1401, Kind::kFixed, "1401-Clear page error in Main. "},
    {1402, Kind::kFixed, "1402-Form create error in multiple. "},
    {1403, Kind::kFixed, "1403-ContinuationDlg error in Main. "},
    {1404, Kind::kFixed, "1404-PresentContinuationDlg error in Main. "},
    {1405, Kind::kFixed, "1405-DisplayKinWorksheet error in Main. "},

    // 15xx: folders
    {1500, Kind::kFixed, "1500-Reserved."},
    // This platform's folders: client files are kept in TSY in the user's Tessaly data folder.
    {1501, Kind::kFixed,
     "1501-The directory choice is not valid. You'll need to reset the client file (TSY) folder "
     "when the dialog opens. The default folder is TSY in the Tessaly data folder "
     "($TESSALY_HOME, by default ~/Orvane/Tessaly/TSY)."},
    {1503, Kind::kFixed,
     "1503-The directory you chose does not exist or there is an access problem."},

    // 16xx: printing and document transfer
    {1600, Kind::kFixed, "1600-Error messages go here"},
    {1601, Kind::kFixed, "1601-PrintSend Routine. "},
    {1602, Kind::kFixed, "1602-PrintSend Routine. "},
    {1603, Kind::kFixed, "1603-TransferDocument Routine. "},
    {1604, Kind::kFixed, "1604-TransferDocument Routine. "},
    {1605, Kind::kDetail, "1605-InsertString Routine: "},
    {1606, Kind::kDetail, "1606-Insert command in InsertString Routine: "},

    {1700, Kind::kFixed, "1700-Error messages go here"},

    // 18xx: importing and opening answer files
    {1800, Kind::kFixed, "1800-Error messages go here"},
    {1802, Kind::kFixed,
     "1802-TAnswer.Create. An error occurred when Tessaly attempted to create an answer structure "
     "for the imported file. "},
    {1803, Kind::kFixed, "1803-Unable to create attachment.txt file. "},
    {1804, Kind::kFixed,
     "1804-An error occurred when Tessaly attempted to create an answer structure for the file to "
     "be opened. "},
    {1805, Kind::kFixed,
     "1805-ImportLastYearFile. An error occurred when Tessaly attempted to open the file being "
     "imported. "},

    {1900, Kind::kFixed, "1900-Error messages go here"},

    {2000, Kind::kFixed, "2000-Error messages go here. "},

    // 21xx: text and number conversion, RTF templates
    {2100, Kind::kFixed, "2100-Error messages go here"},
    {2101, Kind::kFixed, "2101-ConvertTeens. There was a dollar error on the attorney fee form. "},
    {2102, Kind::kFixed, "2102-GetMedianIncome. Only use two letter abbreviations for states. "},
    {2103, Kind::kFixed,
     "2103-GetAllowableHousingExpenses. The county name you entered could not be matched. "},
    {2106, Kind::kFixed, "2106-GetNumFromText. Possible bad RTF template file. "},
    {2107, Kind::kFixed, "2107-GetNumFromText. Possible bad RTF template file. "},
    {2108, Kind::kFixed, "2108-DisplayAbbrFileName. "},
    {2109, Kind::kFixed,
     "2109-Float2Dollar. An error occurred when Tessaly attempted to convert real number to a text "
     "representation. "},
    {2110, Kind::kFixed,
     "2110-InsertString. This error occurs as Tessaly substitutes text for the variables in the "
     "RTF template. This can occur when the RTF has been corrupted and reinstalling Tessaly should "
     "fix the problem. "},
    {2111, Kind::kFixed,
     "2111-MakeReal. An error occurred while Tessaly was attempting to read a real number, ie., "
     "converting one of your text entries to a real number. Check your entries. "},
    {2112, Kind::kFixed,
     "2112-MakeReal_2. An error occurred while Tessaly was attempting to read a real number, ie., "
     "converting one of your text entries to a real number. Check your entries. "},
    {2113, Kind::kFixed,
     "2113-MakeTab. An error occurred decoding a tab position in the screen/print TXT file. "},
    {2114, Kind::kFixed, "2114-Remove Asterisk. "},
    {2115, Kind::kFixed, "2115-RemoveCommasAndSigns. "},
    {2116, Kind::kFixed, "2116-RemoveHyphens. "},
    {2117, Kind::kFixed,
     "2117-Str2Float_4. An error occurred while Tessaly was converting an entry to a real "
     "number. "},
    {2118, Kind::kDetail,
     "2118-Str2Float_P. An error occurred while Tessaly was attempting to convert this text to a "
     "real number: "},
    {2119, Kind::kDetail,
     "2119-Str2Float_0. An error occurred while Tessaly was attempting to convert this text to a "
     "real number: "},
    {2120, Kind::kDetail,
     "2120-Str2Float_2. An error occurred while Tessaly was attempting to convert this text to a "
     "real number: "},
    {2121, Kind::kDetail,
     "2121-Str2Int. An error occurred while Tessaly was attempting to convert this text to an "
     "integer number: "},
    {2122, Kind::kDetail,
     "2122-ConvertDate. An error occurred while Tessaly was attempting to convert this text to a "
     "date: "},
    {2123, Kind::kFixed,
     "2123-TransferDocument. This error occurs as Tessaly substitutes text for the variables in "
     "the RTF template. This can occur when the RTF has been corrupted and reinstalling Tessaly "
     "may fix the problem. "},
    {2124, Kind::kFixed, "2124-TrimStr. "},
    {2125, Kind::kFixed,
     "2125-TransferAnswers. This error occurs as Tessaly substitutes text for the variables in the "
     "RTF template. This can occur when the RTF has been corrupted and reinstalling Tessaly may "
     "fix the problem. "},
    {2126, Kind::kFixed, "2126-NumberToWords. "},
    {2127, Kind::kFixed, "2127-NumberToWords. "},
    {2139, Kind::kFixed,
     "2139-Font reduction below zero. This error usually denotes a corrupt RTF file. "
     "Reinstallation may fix this problem. "},

    {2200, Kind::kFixed, "2200-Error messages go here"},

    // 23xx: creditor records
    {2300, Kind::kFixed, "2300-Error messages go here"},
    {2305, Kind::kFixed, "2305-No record selected."},

    {2400, Kind::kFixed, "2400-Error messages go here"},

    {2500, Kind::kFixed, "2500-Error messages go here"},

    // 26xx: worksheet items checked for a form but without a category
    {2600, Kind::kFixed, "2600-Error messages go here"},
    {2601, Kind::kItem, "2601-The Asset Worksheet item described as -- ",
     "... -- is checked for Form 4.0, but is not categorized. Click on the \"Set\" button to the "
     "right of the \"Category\" label on the Asset Worksheet and select an appropriate category "
     "for this item using the Form 4 drop down list box. "},
    {2602, Kind::kItem, "2602-The Asset Worksheet item described as -- ",
     "... -- is checked for Form 5.1, but is not categorized. Click on the \"Set\" button to the "
     "right of the \"Category\" label on the Asset Worksheet and select an appropriate category "
     "for this item using the Form 5.1 drop down list box. "},
    {2603, Kind::kItem, "2603-The Asset Worksheet item described as -- ",
     "... -- is checked for Form 5.6A, but is not categorized. Click on the \"Set\" button to the "
     "right of the \"Category\" label on the Asset Worksheet and select an appropriate category "
     "for this item using the Form 5.6A drop down list box. "},
    {2604, Kind::kItem, "2604-The Asset Worksheet item described as -- ",
     "... -- is checked for Form 5.10A, but is not categorized. Click on the \"Set\" button to the "
     "right of the \"Category\" label on the Asset Worksheet and select an appropriate category "
     "for this item using the Form 5.10A drop down list box. "},
    {2605, Kind::kItem, "2605-The Asset Worksheet item described as -- ",
     "... -- is checked for Form 6.0, but is not categorized. Click on the \"Set\" button to the "
     "right of the \"Category\" label on the Asset Worksheet and select an appropriate category "
     "for this item using the Form 6 drop down list box. "},
    {2606, Kind::kItem, "2606-The Asset Worksheet item described as -- ",
     "... -- is checked for Form 7.1, but is not categorized. Click on the \"Set\" button to the "
     "right of the \"Category\" label on the Asset Worksheet and select an appropriate category "
     "for this item using the Form 7.1 drop down list box. "},
    {2607, Kind::kItem, "2607-The Asset Worksheet item described as -- ",
     "... -- is checked for Form 7.2, but is not categorized. Click on the \"Set\" button to the "
     "right of the \"Category\" label on the Asset Worksheet and select an appropriate category "
     "for this item using the Form 7.2 drop down list box. "},
    {2608, Kind::kItem, "2608-The Asset Worksheet item described as -- ",
     "... -- is checked for Form 13.0, but is not categorized. Click on the \"Set\" button to the "
     "right of the \"Category\" label on the Asset Worksheet and select an appropriate category "
     "for this item using the Form 13.0 drop down list box. "},
    {2609, Kind::kItem, "2609-The Asset Worksheet item described as -- ",
     "... -- is checked for Form 13.2, but is not categorized. Click on the \"Set\" button to the "
     "right of the \"Category\" label on the Asset Worksheet and select an appropriate category "
     "for this item using the Form 13.2 drop down list box.` "},
    {2610, Kind::kItem, "2610-The Asset Worksheet item described as -- ",
     "... -- is checked for Exec Fee Computation, but is not categorized. Click on the \"Set\" "
     "button to the right of the \"Category\" label on the Asset Worksheet and select an "
     "appropriate category for this item using the Executor Fee form drop down list box. "},
    {2611, Kind::kItem, "2611-The Expense Worksheet item described as -- ",
     "... -- is checked for Form 5.6C, but is not categorized. Select an appropriate category for "
     "this item using the Form 5.6C drop down list box on the Expense Worksheet. "},
    {2612, Kind::kItem, "2612-The Expense Worksheet item described as -- ",
     "... -- is checked for Form 13.0/13.1, but is not categorized. Select an appropriate category "
     "for this item using the Form 13 drop down list box on the Expense Worksheet. "},

    {2700, Kind::kFixed, "2700-Error messages go here"},

    {2800, Kind::kFixed, "2800-Error messages go here"},

    // 29xx: calculation errors: too many entries for a form (overflow note appended)
    {2900, Kind::kFixed, "2900-Error messages go here"},
    {2905, Kind::kOverflow,
     "2905-Calculation Error. Form 1.Y. Application to Reopen ... Maximum is just a few words of "
     "text. See Form 1.Y."},
    {2906, Kind::kOverflow,
     "2906-Calculation Error. Form 1.P. Request for Summons. Maximum number of waivers is 8 "
     "names."},
    {2907, Kind::kOverflow,
     "2907-Calculation Error. Form 1.P. Request for Summons. Maximum number of personal service is "
     "8 names."},
    {2908, Kind::kOverflow,
     "2908-Calculation Error. Form 1.P. Request for Summons. Maximum number of combined personal & "
     "residence service is 8 names. "},
    {2909, Kind::kOverflow,
     "2909-Calculation Error. Form 5.0E. Entry Relieving Estate ... Maximum number of named "
     "distributees is 5 names."},
    {2910, Kind::kOverflow,
     "2910-Calculation Error. Form 5.1C. Application for Release ... Maximum number of named next "
     "of kin  is 4 names."},
    {2911, Kind::kOverflow,
     "2911-Calculation Error. Form 5.6B. Entry Appointing Commissioner. Maximum number of assets "
     "is 6 single-line items of text."},
    {2912, Kind::kOverflow,
     "2912-Calculation Error. Form 1.0A. Order of Appraisement. Maximum number of text lines is "
     "16."},
    {2913, Kind::kOverflow,
     "2913-Calculation Error. Form 1.0S. Order of Sale. Maximum number of text lines is 13f."},
    {2914, Kind::kOverflow,
     "2914-Calculation Error. Form 1.CC. There is a limit of. 80 names that can be sent to this "
     "form from the Next of Kin Worksheet. You have exceeded that limit. "},
    {2915, Kind::kOverflow,
     "2915-Calculation Error. Form 1.5RM. There is a limit of. 27 names that can be sent to this "
     "form from the Next of Kin Worksheet. You have exceeded that limit. "},
    {2916, Kind::kOverflow,
     "2916-Calculation Error. Form 1.C. There is a limit of. 6 names that can be sent to this form "
     "from the Next of Kin Worksheet. You have exceeded that limit. "},
    {2931, Kind::kOverflow, "2931-Calculation Error. Form 6.1-Schedule of Assets. "},
    {2939, Kind::kOverflow,
     "2939-Calculation Error. Form 8.2-Election of Surviving Spouse to Take Against Will. "},

    // 30xx: help items: text that overflows a form (overflow note appended)
    {3000, Kind::kFixed, "3000-Error messages go here"},
    {3001, Kind::kOverflow, "3001-Overflow of persons on Form 2.0 waiver. "},
    {3002, Kind::kOverflow, "3002-Overflow of persons on Form 2.1 waiver. "},
    {3003, Kind::kOverflow,
     "3003-Overflow of text on Form 3.0. Category: assets with readily ascertainable value. "},
    {3004, Kind::kOverflow, "3004-Overflow of text on Form 3.0. Category: real estate. "},
    {3005, Kind::kOverflow,
     "3005-Overflow of text on Form 3.0. Category: personal property without readily ascertainable "
     "value. "},
    {3006, Kind::kOverflow, "3006-Overflow of persons on Form 4.0 waiver. "},
    {3007, Kind::kOverflow, "3007-Overflow of persons on Form 4.3 waiver. "},
    {3008, Kind::kOverflow, "3008-Overflow of persons on Form 5.0 waiver. "},
    {3009, Kind::kOverflow, "3009-Overflow of assets on Form 5.1. "},
    {3010, Kind::kOverflow, "3010-Overflow of debts/expenses on Form 5.1. "},
    {3011, Kind::kOverflow, "3011-Overflow of persons on Form 5.2 waiver. "},
    {3012, Kind::kOverflow,
     "3012-Overflow of text on Form 5.6A entry. Category: personal property to be sold. "},
    {3013, Kind::kOverflow,
     "3013-Overflow of text on Form 5.6A entry. Category: accounts to be released. "},
    {3014, Kind::kOverflow,
     "3014-Overflow of text on Form 5.6A entry. Category: debts paid to the extent of assets. "},
    {3015, Kind::kOverflow,
     "3015-Overflow of text on Form 5.6 entry. Category: remainder to be distributed in cash or "
     "kind. "},
    {3016, Kind::kOverflow, "3016-Overflow of persons on Form 6.0 waiver. "},
    {3017, Kind::kOverflow, "3017-Overflow of persons on Form 6.2 waiver. "},
    {3018, Kind::kOverflow, "3018-Overflow of assets on Form 7.1. "},
    {3019, Kind::kOverflow, "3019-Overflow of persons on Form 7.2 application. "},
    {3020, Kind::kOverflow, "3020-Overflow of persons on Form 7.2 entry. "},
    {3021, Kind::kOverflow, "3021-Overflow of persons on Form 9.0 consent. "},
    {3022, Kind::kOverflow, "3022-Overflow of personal property on Form 9.0. "},
    {3023, Kind::kOverflow, "3023-Overflow of persons on Form 10.0 consent. "},
    {3024, Kind::kOverflow, "3024-Overflow of items to be distributed on Form 10.0. "},
    {3025, Kind::kOverflow, "3025-Overflow of persons on Form 11.0 consent. "},
    {3026, Kind::kOverflow, "3026-Overflow of asset description text on Form 11.0. "},
    {3027, Kind::kOverflow, "3027-Overflow of persons on Form 12.1. "},
    {3028, Kind::kOverflow, "3028-Overflow of real estate description text on Form 12.1. "},
    {3029, Kind::kOverflow, "3029-Overflow of asset description text on Form 13.2. "},
    {3030, Kind::kOverflow, "3030-Overflow of persons on Form 13.4. "},
    {3031, Kind::kOverflow, "3031-Overflow of persons on Form 13.7. "},
    {3032, Kind::kOverflow, "3032-Overflow of persons on Form 13.7a. "},
    {3033, Kind::kOverflow,
     "3033-Overflow of motor vehicle text on Form 5.10A. Note that Form 5.10A has very limited "
     "space for asset descriptions. See the form for a better idea of the available space. "},
    {3034, Kind::kItemOverflow, "3034-Overflow of accounts (",
     ") on Form 5.10A. Note that Form 5.10A has limited space for asset descriptions. See the form "
     "for a better idea of the available space. "},
    {3035, Kind::kItemOverflow, "3035-Overflow of stocks/bonds (",
     ") text on Form 5.10A. Note that Form 5.10A has limited space for asset descriptions. See the "
     "form for a better idea of the available space. "},
    {3036, Kind::kItemOverflow, "3036-Overflow of real estate ",
     " on Form 5.10A. Note that Form 5.10A has limited space for asset descriptions. See the form "
     "for a better idea of the available space. "},
    {3037, Kind::kOverflow, "3037-Overflow of asset text on Form 5.9. "},
    {3050, Kind::kOverflow, "3050-Overflow of asset text on Inventory. "},
    {3051, Kind::kOverflow, "3051-Overflow of asset text on Accounting. "},
    {3052, Kind::kOverflow, "3052-Overflow of other assets text on Form 6.4B. "},
    {3053, Kind::kOverflow, "3053-Overflow of other assets text on Form 6.B. "},
    {3054, Kind::kOverflow,
     "3054-Overflow of text on Form 5.6C entry. Category: personal property to be sold. "},
    {3055, Kind::kOverflow,
     "3055-Overflow of text on Form 5.6C entry. Category: valid claims against estate. "},

    // 31xx: help items: estate asset limits
    {3100, Kind::kFixed, "3100-Error messages go here"},
    {3101, Kind::kFixed,
     "3101-The assets in this estate exceed the $15,000 limitation as per the box you checked on "
     "Form 5.0. "},
    {3102, Kind::kFixed,
     "3102-The assets in this estate exceed the $25,000 limitation as per the box you checked on "
     "Form 5.0. "},
    {3103, Kind::kFixed,
     "3103-The assets in this estate exceed the $35,000 limitation as per the box you checked on "
     "Form 5.0. "},
    {3104, Kind::kFixed,
     "3104-The assets in this estate exceed the $50,000 limitation as per the box you checked on "
     "Form 5.0. "},
    {3105, Kind::kFixed,
     "3105-The assets in this estate exceed the $85,000 limitation as per the box you checked on "
     "Form 5.0. "},
    {3106, Kind::kFixed,
     "3106-The assets in this estate exceed the $100,000 limitation as per the box you checked on "
     "Form 5.0. "},
    {3107, Kind::kFixed,
     "3107-The auto in this estate exceed the $40,000 limitation on Form 5.0. "},

    {3200, Kind::kFixed, "3200-Error messages go here"},

    // 33xx: opening and importing client files
    {3300, Kind::kFixed, "3300-Error messages go here"},
    {3301, Kind::kDetail,
     "3301-An error occurred when Tessaly attempted to open the client file. The file was file "
     "type: "},
    {3302, Kind::kDetail, "3302-An error occurred when Tessaly attempted to open the file: "},
    {3305, Kind::kDetail, "3305-An error occurred when Tessaly attempted to import the file: "},

    {3400, Kind::kFixed, "3400-Error messages go here"},

    {3500, Kind::kFixed, "3500-Error messages go here"},

    {3600, Kind::kFixed, "3600-Error messages go here"},

    {3700, Kind::kFixed, "3700-Error messages go here"},

    {3800, Kind::kFixed, "3800-Error messages go here"},
};

// Runs at compile time. Using >= rather than > also rejects two entries with the same code, so
// each code finds at most one entry.
constexpr bool IsSortedByCode() {
  // Starts at 1 so each entry is compared with the one before it; a table of one entry counts as
  // sorted.
  for (std::size_t i = 1; i < std::size(kCatalogue); ++i) {
    if (kCatalogue[i - 1].code >= kCatalogue[i].code) return false;
  }
  // Every neighbouring pair rose strictly.
  return true;
}
// An entry inserted out of order fails the build, where FindEntry's binary search would otherwise
// miss codes without any sign.
static_assert(IsSortedByCode(), "the catalogue must be sorted by code without duplicates");

// Binary search over the sorted table. lower_bound gives the first entry whose code is not below
// the wanted one; e.g. 1119 lands on 1120, whose code differs, so the result is nullptr.
const CatalogueEntry* FindEntry(int code) {
  // One past the last entry is also what lower_bound returns when every code is below the wanted
  // one, e.g. 3900.
  const auto* end = std::end(kCatalogue);
  // The comparator takes the entry first and the wanted code second, the argument order
  // lower_bound uses when comparing elements with the value.
  const auto* it =
      std::lower_bound(std::begin(kCatalogue), end, code,
                       [](const CatalogueEntry& entry, int wanted) { return entry.code < wanted; });
  // Only an exact match counts, since lower_bound may stop on a larger code or at the end.
  return (it != end && it->code == code) ? it : nullptr;
}

// Formats an int with to_chars, which uses no locale. The 16 bytes hold any 32-bit int, whose
// longest text, -2147483648, has 11 characters.
std::string DecimalText(int value) {
  char buffer[16];
  // Writes from the start of buffer and reports in result.ptr where the written text ends.
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
  // result.ptr points one past the last character written, and to_chars adds no terminating null,
  // so the string takes exactly the digits.
  return std::string(buffer, result.ptr);
}

// Codes 3000 to 3799 are help items; ErrorCaption and ErrorBeeps treat them apart from all other
// codes.
bool IsHelpItemCode(int code) {
  return code >= 3000 && code <= 3799;
}

// Joins the parts with a single allocation: the total size is summed and reserved first, then each
// part is appended.
std::string Concat(std::initializer_list<std::string_view> parts) {
  // Sums the sizes first so the reserve below allocates once.
  std::size_t size = 0;
  for (const auto part : parts) size += part.size();
  std::string out;
  out.reserve(size);
  // Parts are appended in list order, so callers list text, detail and tail in the order they are
  // read.
  for (const auto part : parts) out.append(part);
  return out;
}

}  // namespace

// Returns the first count UTF-8 code points of text, never cutting inside a multi-byte sequence.
// For "héllo" and count 2, the bytes are h, C3, A9, l: h and C3 start code points, A9 is skipped,
// and l is the third start, so the result is "hé". Text with no more than count code points comes
// back whole, and count 0 gives an empty view for non-empty text. The view points into text and is
// valid only as long as text is.
std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
  // seen counts the code points already passed.
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast to unsigned char makes the mask below test the raw byte, whether char is signed or
    // not.
    const auto byte = static_cast<unsigned char>(text[i]);
    // 0xC0 keeps the top two bits; 10 there marks a continuation byte, while ASCII bytes and lead
    // bytes start a code point.
    const bool continuation = (byte & 0xC0) == 0x80;
    if (!continuation) {
      // The check comes before counting, so the cut falls at the start of code point count+1 and
      // keeps every continuation byte of the last kept one.
      if (seen == count) return text.substr(0, i);
      ++seen;
    }
  }
  // The text holds no more than count code points, so there is nothing to cut.
  return text;
}

// A code not in the table still yields a message: kUnidentifiedErrorPrefix followed by the code in
// decimal, e.g. the prefix then 1119.
std::string ErrorMessage(int code, std::string_view detail) {
  // This is nullptr for any code not in the table.
  const CatalogueEntry* entry = FindEntry(code);
  if (entry == nullptr) return Concat({kUnidentifiedErrorPrefix, DecimalText(code)});
  // Computed for every kind but used only by the two item kinds; kDetail splices the detail whole.
  const std::string_view item = Utf8Prefix(detail, kItemDetailLength);
  // Each kind decides which pieces go into the message and in what order.
  switch (entry->kind) {
    case Kind::kFixed:
      // kFixed ignores the detail entirely.
      return std::string(entry->text);
    case Kind::kDetail:
      // e.g. code 1202 with detail "12a" gives "1202-Unable to convert the text - 12a - to a
      // number. Str2Float_2. ".
      return Concat({entry->text, detail, entry->tail});
    case Kind::kItem:
      // e.g. 2601 places the item description, cut to kItemDetailLength code points, between
      // "...described as -- " and "... -- is checked for Form 4.0, ...".
      return Concat({entry->text, item, entry->tail});
    case Kind::kItemOverflow:
      // Same as kItem, with kOverflowNote added after the tail, as for 3034 to 3036.
      return Concat({entry->text, item, entry->tail, kOverflowNote});
    case Kind::kOverflow:
      // The detail is dropped; only kOverflowNote follows the entry's text.
      return Concat({entry->text, kOverflowNote});
  }
  // Reached only for a kind value outside the cases above, which then gets the bare text.
  return std::string(entry->text);
}

// True exactly when FindEntry finds the code. Codes without an entry still get a message from
// ErrorMessage.
bool HasCatalogueEntry(int code) {
  return FindEntry(code) != nullptr;
}

// A view of the static table in code order; it stays valid for the whole run.
std::span<const CatalogueEntry> Catalogue() {
  return kCatalogue;
}

// Returns the codes in ascending order without duplicates, as the static_assert guarantees.
std::vector<int> CatalogueCodes() {
  std::vector<int> codes;
  // Reserves the table's size up front, since every entry contributes exactly one code.
  codes.reserve(std::size(kCatalogue));
  for (const auto& entry : kCatalogue) codes.push_back(entry.code);
  return codes;
}

// Depends only on the code range, so a code from 3000 to 3799 with no entry still gets the help
// caption.
std::string ErrorCaption(int code) {
  return IsHelpItemCode(code) ? "Help On This Item" : "Error Dialog";
}

// Help items are silent; every other code beeps, whether or not it has an entry.
bool ErrorBeeps(int code) {
  return !IsHelpItemCode(code);
}

// Ranges are tested in order and the first match wins. e.g. 2605 gives no_category, 2905 and 3034
// give the overflow topic, 3103 gives form_5_limit, and 1202 or any code outside these ranges
// gives default.
std::string ErrorHelpTopic(int code) {
  // The range starts at 2600, so that code also maps to no_category.
  if (code >= 2600 && code <= 2612) return "no_category";
  // Covers calculation errors up to 2939 and help items up to 3055; codes from 3056 to 3099 fall
  // through to the later tests.
  if ((code >= 2900 && code <= 2939) || (code >= 3000 && code <= 3055)) {
    return "troubleshooting/overflow_errors";
  }
  if (code >= 3100 && code <= 3107) return "form_5_limit";
  return "default";
}

// Joins kHelpSiteBase with a fixed path and the topic; e.g. 2601 gives kHelpSiteBase followed by
// /help/tessaly/no_category.htm.
std::string ErrorHelpUrl(int code) {
  return Concat({kHelpSiteBase, "/help/tessaly/", ErrorHelpTopic(code), ".htm"});
}

// Fills every field of one report from the same code and detail.
ErrorReport BuildErrorReport(int code, std::string_view detail) {
  ErrorReport report;
  report.code = code;
  // Keeps its own copy, since detail is only a view into the caller's text.
  report.detail = std::string(detail);
  report.caption = ErrorCaption(code);
  report.beep = ErrorBeeps(code);
  report.message = ErrorMessage(code, detail);
  report.helpTopic = ErrorHelpTopic(code);
  // Looks the code up a second time; ErrorMessage above already made one lookup, but its result is
  // not returned.
  const CatalogueEntry* entry = FindEntry(code);
  // True for the kinds that splice the detail into the message: whole for kDetail, cut for kItem
  // and kItemOverflow. False for kFixed, kOverflow and codes without an entry, whose messages
  // leave the detail out.
  report.detailInMessage = entry && (entry->kind == Kind::kDetail || entry->kind == Kind::kItem ||
                                     entry->kind == Kind::kItemOverflow);
  return report;
}

}  // namespace tessaly
