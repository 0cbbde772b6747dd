#include "shell/catalogue.h"

// The help box texts of the main menu, pre-wrapped to the box: at most 74
// characters a line; continuation lines start with two blanks, the lines that
// list the members of a series with seven. Text is CP437 (0xFD is the
// superscript two).

namespace shell {

namespace {

struct HelpText {
    int lines;
    const char* line[kMaxHelpLines];
};

constexpr HelpText kHelp[kSubprogramCount] = {
    {6, {  // ACSERIES
        "ACSERIES - Stores and manages breeding information.  This includes the",
        "  creation of a master accession file and cross files as well as designing",
        "  field trials and printing books and labels.  A master accession file may",
        "  be created or updated, 'Fn' files may be created and selections made",
        "  from these files, books and labels may be printed, and field trials may",
        "  be designed.",
    }},
    {1, {  // ADDON
        "ADDON    - Adds similar files end-on-end.",
    }},
    {4, {  // ANOVA-1
        "ANOVA-1  - Calculates analysis of variance for a one-way comparison of",
        "  means.  Depending on how you respond to prompts, the analysis may be",
        "  viewed on the screen, printed or stored in a disk file.  In addition,",
        "  the means may be added to the end of your file.",
    }},
    {5, {  // ANOVA-2
        "ANOVA-2  - Computes a two-way analysis of variance (with or without",
        "  missing variables).  Depending on how you respond to prompts, the",
        "  analysis may be viewed on the screen, printed or stored in a disk",
        "  file.  In addition, the means over the second group variable may be",
        "  added to the end of the active data file.",
    }},
    {5, {  // ANOVALAT
        "ANOVALAT - Computes analysis of variance for lattice designs.  An analysis",
        "  is computed for the specified variables.  Depending on which print/list",
        "  options you select, the analysis may be viewed on the screen, printed or",
        "  stored in a print file.  In addition, you may have the means added to",
        "  the end of the active data file.",
    }},
    {3, {  // ASCII
        "ASCII    - Performs utility functions for ASCII disk files, converts an",
        "  VERDA data file to an ASCII file, and reads data from an ASCII disk file",
        "  into an VERDA data file.",
    }},
    {1, {  // ASEDIT
        "ASEDIT   - Screen editor for ASCII files.",
    }},
    {5, {  // BRSERIES
        "BRSERIES - The BR subprograms are used for managing information in a plant",
        "  breeding program.",
        "       LIST  - Generates a new file of plant breeding information,",
        "       BOOK  - Prints books",
        "       LABEL - Prints labels from the plant breeding file",
    }},
    {4, {  // CALC
        "CALC     - Create values for a new or existing variable by applying a",
        "  mathematical formula to each case in the data file.  You can enter the",
        "  formula, save it on disk or retrieve it from disk, and apply it to your",
        "  data file.",
    }},
    {5, {  // CHISQR
        "CHISQR   - Computes chi-square for data in n x m contingency tables. The",
        "  expected value and contribution to chi-square are calculated for each",
        "  value in the table.  In addition, the sum of these values for each row,",
        "  column, and the total chi-square for all values, as well as the degrees",
        "  of freedom are calculated.",
    }},
    {1, {  // CONFIG
        "CONFIG   - Set user-changeable parameter settings such as printer type.",
    }},
    {5, {  // CONTRAST
        "CONTRAST - Used to perform a comparison of any number of treatment",
        "  combinations and calculate the linear, quadratic, and cubic coefficients",
        "  for use in orthogonal polynomial equations.  The selected orthogonal",
        "  comparison is performed on data from a data file or entered from the",
        "  keyboard.",
    }},
    {3, {  // CORR
        "CORR     - Computes simple correlations and regressions.  Depending on how",
        "  you respond to prompts, the analysis may be viewed on the screen,",
        "  printed, or stored in a disk file.",
    }},
    {4, {  // CROSSTAB
        "CROSSTAB - Create contingency tables from defined row and column data.",
        "  Observed and expected values are tabled as well as chi-square values.",
        "  Tables are then created listing observed and expected values within a",
        "  cell.",
    }},
    {6, {  // CURVES
        "CURVES   - Print one or more curves on the same figure.  Each curve",
        "  represents the values of one variable, with successive data sets on",
        "  different lines.  A line-printer plot of the variables chosen is",
        "  produced, using ASCII symbols or characters to represent the data points",
        "  plotted.  More than one variable can be \"plotted\" against the same",
        "  axes.  The output will be in compressed print mode.",
    }},
    {6, {  // DIALLEL
        "DIALLEL  - Used to estimate the genetic and environmental components of",
        "  complex population variance with a diallel crossing system for random",
        "  and fixed models, with or without sampling, using Griffing's Method II",
        "  (1956).  This program calculates a two-way table with marginal sums for",
        "  genotypes and blocks, a p x p diallel table with marginal sums, and two,",
        "  two-way analyses of variance.",
    }},
    {3, {  // ECON
        "ECON     - Economic analysis of data from agronomic experiments.",
        "  Calculates the net benefit, measures of variability or risk, and",
        "  marginal returns for each treatment.",
    }},
    {6, {  // EXPSERIES
        "EXPSERIES- With the EXP series of subprograms, you can design and manage",
        "  randomized block design, including factorial and split-plot(s).",
        "       PLAN  - Generates randomized block designs.",
        "       BOOK  - Generates field books.",
        "       LABEL - Prints labels for envelopes and field tags.",
        "       MAP   - Generates a map of your experimental field.",
    }},
    {4, {  // FACTOR
        "FACTOR   - Computes an analysis of variance for split-plot and factorial",
        "  experiments.  Depending on how you respond to prompts, the analysis may",
        "  be viewed on the screen, printed, or stored in a disk file.  In",
        "  addition, the means may be added to the end of the active data file.",
    }},
    {1, {  // FILES
        "FILES    - Performs file utility functions for VERDA data files.",
    }},
    {6, {  // FREQ
        "FREQ     - Computes frequencies and plots histograms.  Creates one- and",
        "  two-way frequency tables.  Depending on how you respond to the prompts,",
        "  one-way frequency tables which may include histograms and two-way",
        "  frequency tables of groups or quantitative variables will be",
        "  created.  These tables may be displayed on the screen, printed, or",
        "  stored in a disk file.",
    }},
    {6, {  // GROUPIT
        "GROUPIT  - Groups data values into specific group categories.  Creates",
        "  group variables from existing variables.  Depending on how you respond",
        "  to GROUPIT prompts, group variables are either created as new",
        "  variables or overwrite existing variables.  A table indicating the",
        "  group levels and their respective numbers, and frequency is also",
        "  created.",
    }},
    {4, {  // HIERARCH
        "HIERARCH - Computes a hierarchical analysis of variance and creates a",
        "  table with numbers and averages over each group and subgroup variable.",
        "  Depending on which print/list options you select, the analysis may be",
        "  viewed on the screen, printed, or stored in a disk file.",
    }},
    {6, {  // HOTELLIN
        "HOTELLIN - [Hotelling's T\xFD" " Statistic] - Tests the equality of means of",
        "  multivariate normal distributions where the covariance matrices are",
        "  assumed to be equal but unknown.  Individuals can be assigned to groups",
        "  through the linear function of measurements on each variable. This test",
        "  calculates the T-Square, discriminant scores, F-Value, degrees of",
        "  freedom, probability, and centroid.",
    }},
    {4, {  // LATINSQ
        "LATINSQ  - Computes and prints out means and totals for columns, rows, and",
        "  treatments.  Analysis of variance table, coefficient of variation,",
        "  standard error of a treatment mean, and sample standard error of the",
        "  difference between two treatments.",
    }},
    {1, {  // LP
        "LP       - Linear Programming.",
    }},
    {5, {  // MEAN
        "MEAN     - Computes means and adds this data to the end of the active",
        "  data file.  Calculates means and does scaling (multiplying by a",
        "  constant).  The means of requested variables are computed for each",
        "  level of a group variable.  These data are added to the end of the",
        "  active data file.",
    }},
    {3, {  // MISVALEST
        "MISVALEST - Computes missing values for split plot type or completely",
        "  randomized type designs with up to six factors.  These values may or may",
        "  not be put into the correct position of your data file.",
    }},
    {6, {  // MULTIDIS
        "MULTIDIS - [Multiple Discriminant analysis] Discriminates between groups,",
        "  presents specific discriminant variables and places new cases. This",
        "  program computes the means and standard deviations for each group and",
        "  for the total sample.  In addition, it will calculate the test of",
        "  equality with degrees of freedom, the latent roots, CHI-square, latent",
        "  vectors, and finally the discriminant scores and centroid.",
    }},
    {6, {  // MULTIREG
        "MULTIREG - Computes a multiple regression on a dependent variable and a",
        "  number of independent variables.  Multiple regression analysis is",
        "  computed for the specified variables.  Depending on which print/list",
        "  options you select, the analysis may be viewed on the screen, printed,",
        "  or stored in a disk file.  In addition, the residuals may be stored in",
        "  the active data file.",
    }},
    {3, {  // NEIGHBOR
        "NEIGHBOR - Perform Nearest Neighbor Analysis, which is useful in",
        "  eliminating soil gradient effects when plots are arranged in lengthy",
        "  strips in a field.",
    }},
    {6, {  // NONORTHO
        "NONORTHO - Computes a nonorthogonal analysis of variance.  Computes the",
        "  frequency, sum and/or means for one or more variables in a two-way",
        "  table.  For non-orthogonal tables, corrected averages in both directions",
        "  can be computed, along with an analysis of variance, giving corrected",
        "  mean squares for both groupings and interactions within cells.  You may",
        "  have two-way tables of frequency, sum, means and ANOVAs.",
    }},
    {5, {  // NONPARAM
        "NONPARAM - Nonparametric statistics make calculations on data that do not",
        "  have normal distributions.  These tests will calculate the test test",
        "  criterion, the normal deviate, and the probability.  The program will",
        "  tell you to use published significance depending on the number of",
        "  observations or comparisons in your output.",
    }},
    {4, {  // PLOT
        "PLOT     - Creates a scatter diagram between two variables on an x,y plot",
        "  with linear and correlation analyses printed at the bottom. Depending on",
        "  which print/list options you choose, the graph may be viewed, printed,",
        "  or stored in a disk file.",
    }},
    {6, {  // PRINCOMP
        "PRINCOMP - [Principal Component Analysis] - Determines values that account",
        "  for the majority of variability.  The Principal Component subprogram",
        "  analyzes the structure of a single set of interrelated, but independent",
        "  variables and summarizes data extracted from them.  This program will",
        "  calculate the deviation sums of squares and analyze the cross-product,",
        "  dispersion, and correlation matrices.",
    }},
    {2, {  // PRLIST
        "PRLIST   - Prints a listing of your data file on the screen or printer, or",
        "  stores the data in a disk file in ASCII format.",
    }},
    {6, {  // PROBABIL
        "PROBABIL - Presents various probability values on the screen.  The user",
        "  can quickly find out various probability values without having to look",
        "  them up in a statistics book.  The PROBABIL subprogram allows the user",
        "  to 'look up' various probability values such as would be generally found",
        "  in the appendices of general statistic textbooks.  The user will be",
        "  prompted to enter in appropriate values.",
    }},
    {6, {  // PROBIT
        "PROBIT   - Calculates the slope, intercept, variance of slope, Chi-square,",
        "  probability, Log ED50 , variance of LogED50, and ED50 for your",
        "  data.  Lethal (Effective) dose at the 50 percent rate is",
        "  calculated.  The PROBIT subprogram is based on the method of Finney.",
        "  This subprogram can be used to determine the effective dose or rate of a",
        "  treatment on reponding units (organisms).",
    }},
    {5, {  // RANGE
        "RANGE    - Calculates the separation of the means and ranks the means in",
        "  ascending order.  The selected mean separation test (LSD, Duncan's, SNK,",
        "  or Tukey's) is performed on data from a data file or entered from the",
        "  keyboard.  Depending on which print/list options you select, the",
        "  analysis may be viewed on the screen, printed, or stored in a disk file.",
    }},
    {6, {  // REGR
        "REGR     - Computes regressions for one pair of variables (X,Y) within and",
        "  between groups of data and tests for the difference between the",
        "  regression coefficients.  Regression analysis for a pair of variables is",
        "  calculated within and between groups of data.  Depending on which",
        "  print/list options you select, the analysis may be viewed on the screen,",
        "  printed, or stored in a disk file.",
    }},
    {6, {  // SEDIT
        "SEDIT    - Used to enter and edit numerical data in new or existing VERDA",
        "  data files.  SEDIT can be used to define new variables and add data to",
        "  the active data file.  SEDIT lists data on the screen and allows you to",
        "  edit, delete, and add data that was missing to the active data file.  If",
        "  any changes are made, the active data file is updated.  You can insert",
        "  blank cases in or remove cases from the active data file.",
    }},
    {5, {  // SELECT
        "SELECT   - Creates and edits a file containing special selection",
        "  statements which will determine which cases in a given data file",
        "  should be used by another VERDA subprogram.  You can also test a",
        "  selection file to see which cases will be activated for the current",
        "  data file.",
    }},
    {2, {  // SORT
        "SORT     - Sorts data files on a number of keys in either ascending or",
        "  descending order.",
    }},
    {6, {  // STABIL
        "STABIL   - Assess the stability of treatments over a range of",
        "  environments.  A line-printer plot of yield for one or two",
        "  treatment-variety combinations versus environmental index is produced.",
        "  Correlation, coefficient of determination, intercept, slope, standard",
        "  error, student's T value, probability, error mean square, and mean",
        "  response values are printed.",
    }},
    {5, {  // STAT
        "STAT     - Computes number of observations, maximum and minimum values,",
        "  sum, mean, standard deviation, skewness and kurtosis for the requested",
        "  variables.  A table of statistics is created for all requested",
        "  variables.  Depending on which print/list options you select, this table",
        "  may be viewed on the screen, printed, or stored in a disk file.",
    }},
    {2, {  // TABLES
        "TABLES   - Compute the means and standard deviations of several variables,",
        "  grouping them over up to ten grouping variables.",
    }},
    {1, {  // TABTRANS
        "TABTRANS - Performs tabular transformation of data.",
    }},
    {1, {  // TRANSPOS
        "TRANSPOS - Miscellaneous data manipulation",
    }},
    {4, {  // T-TEST
        "T-TEST   - Given two samples, this program will first perform an F-test",
        "  to see if the variances are equal.  Based on the result of the F-test,",
        "  it will then perform the appropriate t-test to see if the means are",
        "  equal.",
    }},
    {6, {  // VARSERIES
        "VARSERIES- Allows you to manage large scale varietal testing programs.",
        "       NAME  - Creates a file for use in PLAN.",
        "       PLAN  - Creates a square or rectangular lattice or RCB design.",
        "       BOOK  - Generates and prints field books.",
        "       LABEL - Prints labels for experimental designs.",
        "       MAP   - Creates field maps of designs.",
    }},
};

constexpr bool help_fits()
{
    for (const HelpText& h : kHelp) {
        if (h.lines < 1 || h.lines > kMaxHelpLines) return false;
        for (int i = 0; i < h.lines; ++i) {
            if (!h.line[i]) return false;
            int n = 0;
            while (h.line[i][n] != 0) ++n;
            if (n > kHelpLineWidth) return false;
        }
    }
    return true;
}
static_assert(help_fits(), "a help line is missing or wider than the help box");

} // namespace

std::span<const char* const> help_lines(int index)
{
    if (index < 0 || index >= kSubprogramCount) return {};
    const HelpText& h = kHelp[index];
    return {h.line, static_cast<std::size_t>(h.lines)};
}

} // namespace shell
