import { packagePath } from './packages.mjs';

/** The font file for each script. The Latin one also covers Cyrillic. */
export const typefaces = {
  latin: packagePath('@expo-google-fonts/rubik/700Bold/Rubik_700Bold.ttf'),
  // A Debian package: its vav has a head and its final letters reach well below the line, so that ו and ן, ר and ך
  // stand apart on a key.
  hebrew: '/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf',
  arabic: packagePath('@expo-google-fonts/noto-sans-arabic/700Bold/NotoSansArabic_700Bold.ttf'),
  japanese: packagePath('@expo-google-fonts/m-plus-rounded-1c/700Bold/MPLUSRounded1c_700Bold.ttf'),
};
