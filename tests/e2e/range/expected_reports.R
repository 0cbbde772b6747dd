# Writes the expected reports of the RANGE cases: the letters of
# tests/unit/analyses/range_letters.R (R's qt for the LSD, the Q and D
# formulas, the sweep), laid out in the report's formats. Run from the
# repository root:
#   Rscript tests/e2e/range/expected_reports.R
source("tests/e2e/stat/read_tab.R")
source("tests/unit/analyses/range_letters.R")

range_report <- function(m, test, alpha, mse, r, df, disk = NULL) {
  o <- if (is.null(disk)) "\nData File : \016Keyboard\024\n\n" else
    paste0(sprintf("\nData File : \016%s\024\n", "DATA"), sprintf("Title : %s\n\n", disk$title),
           sprintf("Case Range : %d - %d\n", disk$first, disk$last),
           sprintf("Variable %d : %s\n", disk$var, disk$desc))
  lsd <- qt(1 - alpha / 2, df) * sqrt(2 * mse / r); s <- sqrt(mse / r)
  o <- paste0(o, "Function : \016RANGE\024\n\n\n", sprintf("Error Mean Square = %#-10.4g\n", mse),
              sprintf("Error Degrees of Freedom = %d\n", df),
              sprintf("No. of observations to calculate a mean = %d\n\n", r))
  sline <- paste0(sprintf("s_ = %#-10.4g at alpha = %#-4.2g\n", s, alpha), " x\n")
  o <- paste0(o, switch(test,
    lsd = paste0("Least Significant Difference Test\n", sprintf("LSD value = %#-10.4g at alpha = %#-4.2g\n", lsd, alpha)),
    duncan = paste0("Duncan's Multiple Range Test\n", sprintf("LSD value = %#-10.4g\n", lsd), sline),
    tukey = paste0("Tukey's Honestly Significant Difference Test\n", sline),
    snk = paste0("Student-Neuman-Keul's Multiple Range Test\n", sline)))
  l <- range_letters(m, test, alpha, mse, r, df); rk <- rank_means(m); w <- nchar(l[1]); h <- (w - 1) %/% 2
  o <- paste0(o, "\017\n", strrep(" ", h + 5), "Original Order", strrep(" ", h + 15), "Ranked Order\n\n")
  for (k in seq_along(m))
    o <- paste0(o, sprintf(" Mean %4d = %#8.4g  %-*s    Mean %4d = %#8.4g  %-*s\n", k, m[k], w, l[k], rk[k], m[rk[k]], w, l[rk[k]]))
  paste0(o, "\022\014")
}

out <- function(dir, text) write_report(text, file.path("tests/e2e/range", dir, "expected", "REPORT.TXT"))

out("keyboard_lsd", range_report(c(26.8, 31.2, 22.1, 28.4, 24.0, 30.1), "lsd", 0.05, 4.6, 4, 15))
out("keyboard_tukey", range_report(c(12.1, 14.3, 13.0, 15.8, 11.2, 16.4, 14.9, 12.7), "tukey", 0.01, 1.2, 3, 14))

# Disk: the means are the single-precision values; missing cases skipped.
disk_case <- function(dir, first, n, test, alpha, mse, r, df) {
  tab <- read_tab(file.path("tests/e2e/range", dir, "data.tab"))
  y <- tab$cols[[2]]; cases <- which(!is.na(y) & seq_along(y) >= first)[1:n]
  out(dir, range_report(y[cases], test, alpha, mse, r, df,
                        disk = list(title = tab$title, first = first, last = max(cases), var = 2, desc = tab$vars[[2]]$desc)))
}
disk_case("disk_duncan", 9, 6, "duncan", 0.05, 0.0412, 4, 21)
disk_case("disk_snk", 9, 7, "snk", 0.05, 0.0412, 4, 21)
