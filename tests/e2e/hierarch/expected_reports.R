# Writes the expected reports of the HIERARCH cases from R: the sums of
# squares of each level about its groups' means (checked against the
# sequential SS of anova(lm(y ~ g2/g1)) and its deeper nestings where every
# term has degrees of freedom), each F formed by hand against the level
# below and its P from pf(); counts and means by tapply(). Laid out in the
# report's formats, on the single-precision values. Run from the repository
# root:
#   Rscript tests/e2e/hierarch/expected_reports.R
source("tests/e2e/stat/read_tab.R")

hierarch_report <- function(tab, first, last = tab$n, gv, lo, hi, resps, compressed = c("\017", "\022")) {
  q <- length(gv); rng <- first:last
  x <- lapply(gv, function(v) trunc(tab$cols[[v]][rng]))
  inrange <- Reduce(`&`, lapply(1:q, function(r) !is.na(x[[r]]) & x[[r]] >= lo[r] & x[[r]] <= hi[r]))
  o <- ""
  for (v in resps) {
    y <- tab$cols[[v]][rng]; ok <- inrange & !is.na(y)
    o <- paste0(o, sprintf("\nVariable %d\n\n", v),
                "Hierarchical table with number of observations and mean in each group from\n the innermost:\n")
    for (r in 1:q) o <- paste0(o, sprintf("Var %d From %d To %d   ", gv[r], lo[r], hi[r]), sprintf("%s\n", tab$vars[[gv[r]]]$desc))
    o <- paste0(o, "\n")
    if (!any(ok)) { o <- paste0(o, "No values of this variable in the cases read: nothing to analyse.\n"); next }
    o <- paste0(o, if (q > 4) compressed[1] else compressed[2])
    for (r in 1:q) o <- paste0(o, sprintf(" Variable   %d      ", gv[r]))
    o <- paste0(o, "\n", strrep("Value Number Mean   ", q), "\n")
    yy <- y[ok]; xs <- lapply(x, function(z) z[ok])
    # key of a group at level k: the values of groupings k..q
    key <- function(k) if (k > q) rep("all", length(yy)) else do.call(paste, c(xs[k:q], sep = ":"))
    # The table, cells in order with grouping 1 fastest.
    grid <- expand.grid(lapply(1:q, function(r) lo[r]:hi[r]))
    for (ci in seq_len(nrow(grid))) {
      cellv <- as.numeric(grid[ci, ])
      inc <- Reduce(`&`, lapply(1:q, function(r) xs[[r]] == cellv[r]))
      if (any(inc)) o <- paste0(o, sprintf("\n%5d %4d %7.1f  ", cellv[1], sum(inc), mean(yy[inc])))
      for (k in 2:q) {
        if (!all(cellv[1:(k - 1)] == hi[1:(k - 1)])) break
        ing <- Reduce(`&`, lapply(k:q, function(r) xs[[r]] == cellv[r]))
        if (!any(ing)) next
        fmt <- if (k == 5) "%5d %4d %7.2f\n" else if (k == 6) "\n%5d %4d %7.2f\n" else "%5d %4d %7.2f  "
        o <- paste0(o, sprintf(fmt, cellv[k], sum(ing), mean(yy[ing])))
      }
    }
    # Sources: level 1 within cells, level k = 2..q+1 the level-(k-1) groups within level-k groups.
    df <- numeric(q + 1); ss <- numeric(q + 1)
    G <- sapply(1:(q + 1), function(k) length(unique(key(k))))
    ss[1] <- sum((yy - ave(yy, key(1)))^2); df[1] <- length(yy) - G[1]
    for (k in 2:(q + 1)) {
      ss[k] <- sum((ave(yy, key(k - 1)) - ave(yy, key(k)))^2); df[k] <- G[k - 1] - G[k]
    }
    ms <- ifelse(df > 0, ss / df, 0)
    f <- c(0, sapply(2:(q + 1), function(k) if (ms[k - 1] > 0) ms[k] / ms[k - 1] else 0))
    p <- sapply(1:(q + 1), function(k) if (k > 1 && f[k] >= 1) pf(f[k], df[k], df[k - 1], lower.tail = FALSE) else 0)
    o <- paste0(o, "\n", "\n", strrep("-", 80), "\n\n\n",
                "         Source of variation     DF         SS         MS         F         P%\n",
                sprintf("Between var. %2d                %4.0f %11.0f %11.2f %9.2f %f\n", gv[q], df[q + 1], ss[q + 1], ms[q + 1], f[q + 1], p[q + 1]))
    for (k in q:2) o <- paste0(o, sprintf("Between var. %2d within var. %2d %4.0f %11.0f %11.2f %9.2f %f\n", gv[k - 1], gv[k], df[k], ss[k], ms[k], f[k], p[k]))
    o <- paste0(o, sprintf("                within var. %2d %4.0f %11.0f %11.2f\n", gv[1], df[1], ss[1], ms[1]),
                "\n\nThe P%-values are correct only if you have the same number in each grouping.")
    # R's nested fit, where every term has degrees of freedom.
    if (all(df > 0)) {
      fs <- lapply(q:1, function(r) factor(xs[[r]]))
      d <- data.frame(yy = yy); for (r in 1:q) d[[paste0("g", r)]] <- factor(xs[[r]])
      form <- as.formula(paste("yy ~", paste(paste0("g", q:1), collapse = "/")))
      a <- anova(lm(form, data = d))
      stopifnot(max(abs(a$`Sum Sq` - rev(ss))) < 1e-8 * sum(ss), all(a$Df == rev(df)))
    }
  }
  paste0(o, "\014")
}

case <- function(dir, ...) {
  tab <- read_tab(file.path("tests/e2e/hierarch", dir, "data.tab"))
  dir.create(file.path("tests/e2e/hierarch", dir, "expected"), showWarnings = FALSE)
  write_report(hierarch_report(tab, ...), file.path("tests/e2e/hierarch", dir, "expected", "REPORT.TXT"))
}

case("two", first = 1, last = 15, gv = c(2, 1), lo = c(1, 1), hi = c(2, 4), resps = c(3, 4))
case("three", first = 1, gv = c(1, 2, 3), lo = c(1, 1, 1), hi = c(2, 3, 3), resps = 4)
case("six", first = 1, gv = 1:6, lo = rep(1, 6), hi = c(2, 2, 2, 1, 2, 2), resps = 7)
